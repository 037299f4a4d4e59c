/*
 * Builds the rows of a leaderboard, or a note in their place, as child nodes. Both showRows() and
 * showMessage() start with clear(), so new content never mixes with the old. createRow() also
 * records each row's avatar in m_avatars, through which update() reaches them until the next
 * clear().
 */
#include "display/gui/scores/ScoreTable.h"

#include "display/FontManager.h"
#include "display/gui/Avatar.h"
#include "display/gui/Widgets.h"
#include "engine/core/Utf8.h"
#include "objects/character/SheepObject.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float TABLE_SCALE = 0.48f;
constexpr Vec2 FIRST_ROW{28.2f, 162.8f};
constexpr float ROW_HEIGHT = 47.f;
constexpr float AVATAR_WIDTH = 44.f;
constexpr std::size_t MAX_LOGIN_CHARACTERS = 25;
constexpr const char* NAME_FONT = "arial.ttf";

/// A number from the service may name no character.
std::string characterPicture(int characterId)
{
    const std::vector<SheepData>& types = SheepObject::sheepTypes;
    // Checked against the table's real size as well as the count of selectable characters, so an
    // index outside either falls back to UsualSheep instead of reading past the end.
    const bool known = characterId >= 0 && characterId < std::min<int>(SELECTABLE_SHEEP_COUNT, std::ssize(types));
    return "char_score_" + std::to_string(types[known ? characterId : SheepIds::UsualSheep].pictureNumber) + ".png";
}

/// Players' names come in a face of their own, which has the letters of more of the names that people choose. They
/// wear the outline of the digits beside them, so that a row reads as one line.
Label* loginLabel(const std::string& login)
{
    FontConfig font = FontManager::getConfig(0, true);
    font.file = NAME_FONT;
    // Cut by characters, not bytes, so that a name in a multibyte script is not split inside a
    // letter. The width is limited separately below, as 25 wide letters can still be too long.
    Label* label = Label::create(font, utf8::prefix(login, MAX_LOGIN_CHARACTERS), TextAlign::Center);
    label->setOutlineColor(widgets::PLUM);
    label->setKerning(-3);
    widgets::place(label, {.scale = {0.645975f, 0.783f}, .position = {78, -2}, .z = 3000});
    widgets::limitWidth(*label, 256);
    return label;
}

Label* numberLabel(int number, float scale, Vec2 position, float maxWidth)
{
    Label* label = widgets::bitmapLabel(FontManager::SCORES_BITMAP_FONT, std::to_string(number),
                                        {.scale = scale, .position = position, .z = 3000});
    widgets::limitWidth(*label, maxWidth);
    return label;
}

} // namespace

void ScoreTable::showRows(const std::vector<ScoreData>& list)
{
    clear();
    Node* rows = addChild(widgets::group({.scale = TABLE_SCALE}));
    // Positions are in the group's own units, before its scale of 0.48. Each row is 47 below the
    // last, so the tenth stands at 162.8 - 9 * 47 = -260.2.
    Vec2 position = FIRST_ROW;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Node* row = rows->addChild(createRow(list[i]));
        row->setPosition(position);
        // Further rows would hang below the paper's roller.
        row->setVisible(i < ROWS_ON_PAPER);
        position.y -= ROW_HEIGHT;
    }
}

Node* ScoreTable::createRow(const ScoreData& entry)
{
    Node* row = widgets::group();
    // The z values keep this plate at 1000 under the pictures at 2000 and the texts at 3000.
    row->addChild(widgets::sprite("score position.png", {.scale = 1.05f, .z = 1000}));
    row->addChild(numberLabel(entry.position, 0.9f, {-285, 3}, 42));
    row->addChild(widgets::sprite(characterPicture(entry.characterId), {.position = {-234, 1}, .z = 2000}));
    row->addChild(numberLabel(entry.score, 1.f, {-135, 3}, 132));
    row->addChild(loginLabel(entry.login));

    Avatar* avatar = make<Avatar>(Avatar::SMALL_PLACEHOLDER, AVATAR_WIDTH);
    avatar->showPicture(entry.avatar);
    m_avatars.push_back(row->addChild(widgets::place(avatar, {.position = {235, 0}, .z = 2000})));
    return row;
}

void ScoreTable::showMessage(const char* text)
{
    clear();
    addChild(widgets::sprite("score note.png", {.scale = 0.5f, .position = {0, -10}}));
    addChild(widgets::label(
        text, {.maxWidth = 0.85f * GameUtils::screenWidth * 0.5f * 1.3f, .scale = 0.5f, .position = {0, -10}}));
}

void ScoreTable::update(float dt)
{
    for (Avatar* avatar : m_avatars)
        avatar->update(dt);
}

void ScoreTable::clear()
{
    // Emptied together with the children, or update() would follow pointers to avatars that are
    // gone.
    m_avatars.clear();
    removeAllChildren();
}

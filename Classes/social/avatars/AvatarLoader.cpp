/*
 * Works through a list of ids, one download at a time. loadCurrentAvatar() skips pictures that are
 * still fresh and asks the network for the address of the next one needed; the answer starts the
 * download, whose bytes wait in m_download. update() then stores them, moves m_index on and begins
 * the next, so the owner has to keep calling it until isFinished().
 */
#include "social/avatars/AvatarLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "social/avatars/AvatarFiles.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"
#include "utils/json/JsonConverter.h"

#include <algorithm>

using engine::log;

namespace {

// Comes to 259,200,000, which still fits the int in which it is multiplied; 25 days written this
// way would not.
constexpr std::int64_t MAX_AGE_MS = 3 * 24 * 60 * 60 * 1000;
constexpr int SMALL_PICTURE_SIZE = 100;
// Far beyond any picture that is asked for.
constexpr std::size_t MAX_DOWNLOAD_BYTES = 2 * 1024 * 1024;
constexpr int MAX_PICTURE_SIDE = 1024;

// The file is checked first because AvatarFolder may delete a picture while its stamp stays in the
// save. The stamp must lie within three days of now on either side: one from day 10 is fresh on
// day 12 and stale on day 13, and if the clock is set back to day 6 it is stale too.
bool isStoredAndFresh(const std::string& fileName)
{
    if (!engine::files().exists(fileName))
        return false;
    const std::int64_t stamp = GameUtils::parseInt64(SaveManager::instance->getString(fileName, "0"));
    const std::int64_t now = GameUtils::getCurrentTimeMs();
    return stamp > now - MAX_AGE_MS && stamp < now + MAX_AGE_MS;
}

} // namespace

// The first request goes out from here. If no id needs a download, the loader is finished as soon
// as it is made.
AvatarLoader::AvatarLoader(platform::SocialPlugin& network, AvatarFolder& folder, std::vector<std::string> ids,
                           int size, std::string prefix)
    : m_network(network), m_folder(folder), m_ids(std::move(ids)), m_size(size), m_prefix(std::move(prefix))
{
    log("create avatar loader:");
    for (const std::string& id : m_ids)
        log("avatar name: %s", id.c_str());
    loadCurrentAvatar();
}

void AvatarLoader::append(const std::vector<std::string>& ids)
{
    const std::size_t known = m_ids.size();
    for (const std::string& id : ids) {
        if (std::ranges::find(m_ids, id) == m_ids.end())
            m_ids.push_back(id);
    }
    // A loader that has run through its list has m_index at the old end, so it resumes with the
    // first new id.
    if (m_finished && m_ids.size() > known) {
        m_finished = false;
        loadCurrentAvatar();
    }
}

// Stops at the first picture that needs a download and leaves m_index and m_fileName on it until
// update() has stored the result. Ids without a safe file name are passed over.
void AvatarLoader::loadCurrentAvatar()
{
    for (; m_index < m_ids.size(); ++m_index) {
        m_fileName = AvatarFiles::name(m_prefix, m_ids[m_index]);
        if (m_fileName.empty())
            continue;
        if (!isStoredAndFresh(m_fileName)) {
            askForAddress(m_ids[m_index]);
            return;
        }
        log("avatar File exits! %s", m_fileName.c_str());
        log("load next...");
    }
    m_finished = true;
    log("IS COMPLETED!");
}

void AvatarLoader::askForAddress(const std::string& id)
{
    const std::string size = std::to_string(m_size);
    // The word picture must stay in the tag, because SocialManager::onAPI() recognises these
    // answers by it.
    m_awaitedTag = id + "/picture" + size + m_prefix;
    m_network.api(id + "/picture", "GET",
                  {{"redirect", "0"},
                   {"height", size},
                   {"width", size},
                   {"type", m_size <= SMALL_PICTURE_SIZE ? "small" : "large"}},
                  m_awaitedTag);
}

void AvatarLoader::onAvatarNameLoaded(const std::string& tag, const std::string& text)
{
    if (tag != m_awaitedTag)
        return;
    // Cleared so that a second answer with the same tag cannot start another download.
    m_awaitedTag.clear();

    const JsonValue answer = JsonConverter::dictionaryFrom(text).value_or(JsonValue());
    const JsonValue& url = answer["data"]["url"];
    if (!url.isString()) {
        m_finished = true;
        return;
    }

    log("avatar Start loading Facebook avatar, url: %s", url.asString().c_str());
    // The network's pictures are served from wherever its content lies.
    engine::http().get({.url = url.asString(), .redirects = engine::Redirects::AnyWebAddress},
                       m_lifetime.guard([this](const engine::HttpResponse& response) { onImageDownLoaded(response); }));
}

// Only keeps the bytes; decoding is left to update(). An empty text in m_download means a failed
// or oversized download, whereas no value means that nothing has arrived yet.
void AvatarLoader::onImageDownLoaded(const engine::HttpResponse& response)
{
    if (response.status == 0)
        log("avatar No Response");
    else
        log("avatar response code: %d", response.status);

    if (!response.succeeded) {
        log("avatar response failed");
        log("avatar error buffer: %s", response.error.c_str());
    }
    // A failure is one more download that is no picture; it must not hold up everybody else's.
    m_download = response.succeeded && response.body.size() <= MAX_DOWNLOAD_BYTES ? response.body : "";
}

void AvatarLoader::update()
{
    if (!m_download)
        return;

    // Has to come before loadCurrentAvatar(), which overwrites the file name that store() uses.
    store(*m_download);
    m_download.reset();
    ++m_index;
    loadCurrentAvatar();
}

void AvatarLoader::store(const std::string& bytes)
{
    const std::string path = engine::files().getWritablePath() + m_fileName;
    const std::optional<engine::Image> picture = engine::Image::decode(bytes, MAX_PICTURE_SIDE);
    if (!picture)
        return;
    if (!picture->save(path)) {
        log("avatar could not be written: %s", path.c_str());
        return;
    }
    m_folder.onStored(m_fileName);

    engine::textures().remove(path); // It may hold the picture that this one replaces.
    // Stamped only after a successful save, under the key that isStoredAndFresh() reads. A picture
    // that could not be decoded or written gets no new stamp.
    SaveManager::instance->saveString(m_fileName, std::to_string(GameUtils::getCurrentTimeMs()));
    SaveManager::instance->flush();
}

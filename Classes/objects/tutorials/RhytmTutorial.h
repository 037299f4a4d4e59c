#pragma once

#include "objects/GameObject.h"

#include <string>

namespace engine {
class Label;
}

/// The prompts of a new player's first run. It only dims the screen and shows what to do: the character and the
/// obstacle warnings run the configured script, slow the game down, and tell it when.
class RhytmTutorial : public GameObject {
public:
    static inline RhytmTutorial* instance = nullptr;
    /// The last tutorial ended before its final prompt, so the next run offers it again.
    static inline bool hasFailedLastTutorial = false;

    RhytmTutorial();
    ~RhytmTutorial() override;

    void update(float dt) override;

    /// Fades in the prompt of one row of the script.
    void showByAlpha(const std::string& type, const std::string& text, bool isLast);
    /// Fades the prompt out. After the last one the tutorial is over.
    void hideByAlpha();
    /// Gives up: fades out slowly and lets the game come back to speed.
    void hide();
    /// Takes it off the screen at once, for photos.
    void disable();
    void onSheepJump();

    /// Whether the latest prompt asked for a tap, not a swipe.
    [[nodiscard]] bool isAtTapStep() const { return stepType == "tap"; }

    float alpha = 0;
    bool hidden = false;
    bool completed = false; ///< The last prompt has been shown.
    std::string stepType = "tap";
    int promptsShown = 0;

private:
    void buildPrompt();
    void onTutorialHidden();

    engine::Ref<engine::Node> m_prompt;
    engine::Label* m_label = nullptr;
    engine::Node* m_swipeGroup = nullptr;
    engine::Node* m_arrow = nullptr;
    bool m_fadingOut = false;
    bool m_releasePending = true;
    float m_timeLeft = 23;
};

#pragma once

#include "display/gui/GameScene.h"

namespace engine {
class DrawNode;
}

/// The screen with a progress bar that covers a reload of the atlases. The TextureLoader shows and drives it.
class LoadingMenu : public GameScene {
public:
    LoadingMenu();

    /// From 0, at which a tenth of the bar shows, to 1.
    void setProgress(float progress);
    [[nodiscard]] float getProgress() const { return m_progress; }

    void show() override;
    /// Does nothing: only the loader changes this screen.
    void update(float /*dt*/) override {}
    /// Does nothing: a load cannot be called off.
    void onBackPress(engine::Key /*key*/) override {}

private:
    void addBackground();
    void addBar();

    engine::DrawNode* m_clipShape = nullptr;
    engine::Size m_barSize;
    float m_progress = 0.f;
};

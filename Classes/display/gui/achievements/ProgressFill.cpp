/*
 * Draws the left part of a picture as a single quad: a frame 200 wide at progress 0.25 gives a
 * rectangle 50 wide at full height. Without a frame, or at practically zero progress, it adds
 * none.
 */
#include "display/gui/achievements/ProgressFill.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

void ProgressFill::draw(engine::Renderer& renderer, const engine::DrawState& state)
{
    const engine::SpriteFrame* frame = getSpriteFrame();
    if (!frame || m_progress <= 1e-5f)
        return;
    const engine::Rect shown{0, 0, frame->getSize().width * m_progress, frame->getSize().height};
    renderer.addQuad(getMaterial(), frame->stretch(shown, shown), state.transform, state.color);
}

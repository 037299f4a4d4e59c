#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextBlock.h"

#include <string>
#include <vector>

namespace engine {

/// Text in several colours and sizes that flows from the top of a box and wraps at its width.
/// It is anchored at the centre of the box. A '\n' starts a new line.
class RichText : public Node {
public:
    struct Element {
        std::string text;
        FontConfig font;
        Color color;
    };

    [[nodiscard]] static RichText* create(Size box, std::vector<Element> elements = {})
    {
        return make<RichText>(box, std::move(elements));
    }
    RichText(Size box, std::vector<Element> elements);

    void setElements(std::vector<Element> elements);
    [[nodiscard]] const std::vector<Element>& getElements() const { return m_elements; }
    /// All elements' texts joined.
    [[nodiscard]] std::string getText() const;
    void setAlignment(TextAlign align);
    /// 0 is that of each line's tallest font.
    void setLineHeight(float height);
    /// The part of the box that the lines fill, in the node's own space.
    [[nodiscard]] Rect getTextBounds() const;

protected:
    void layOutContent() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Element> m_elements;
    TextStyle m_style;
    TextBlock m_block;
};

} // namespace engine

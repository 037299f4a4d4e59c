/*
 * Lays an icon and a label out in a row inside an inner node, then shifts that node so that the
 * row as a whole is aligned. Each setter stores its value and calls arrange(), which measures
 * everything afresh.
 */
#include "display/gui/AlignedIconText.h"

using namespace engine;

AlignedIconText::AlignedIconText(Node* icon, Label* label, TextAlign alignment)
    : m_inner(addChild(Node::create())),
      m_icon(m_inner->addChild(icon)),
      m_label(m_inner->addChild(label)),
      m_alignment(alignment)
{
    for (Node* part : std::initializer_list<Node*>{m_icon, m_label})
        part->setAnchorPoint({0.f, part->getAnchorPoint().y});
    for (Node* node : std::initializer_list<Node*>{this, m_inner, m_icon, m_label}) {
        node->setCascadeColor(true);
        node->setCascadeOpacity(true);
    }
    arrange();
}

void AlignedIconText::setText(std::string_view text)
{
    m_label->setText(text);
    arrange();
}

void AlignedIconText::setSpacing(float spacing)
{
    m_spacing = spacing;
    arrange();
}

void AlignedIconText::setIconFirst(bool iconFirst)
{
    m_iconFirst = iconFirst;
    arrange();
}

void AlignedIconText::arrange()
{
    Node* first = m_iconFirst ? m_icon : m_label;
    Node* second = m_iconFirst ? m_label : m_icon;
    first->setPositionX(0.f);
    second->setPositionX(first->getCascadeBoundingBox().width + m_spacing);

    const float shareOnTheLeft = m_alignment == TextAlign::Left ? 0.f : m_alignment == TextAlign::Center ? 0.5f : 1.f;
    // With an icon 30 wide, a label 49 wide and a spacing of 1, the label starts at 31 and the row
    // is 80 wide: centred, it moves by -40, right-aligned by -80.
    m_inner->setPositionX(-m_inner->getCascadeBoundingBox().width * shareOnTheLeft);
}

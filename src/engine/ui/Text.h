#pragma once

#include "engine/assets/TextTable.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextBlock.h"

/// Shows text. It wraps if asked to and shrinks to fit; what still does not fit is logged as an error.
///
/// Markup: `<b>`, `<i>`, `<color=#rrggbb>` (or a theme colour), `<link=id>` and `<sprite=address>`.
class Text : public Node {
public:
    enum class Overflow { ERROR, VISIBLE, ELLIPSIS, PAGES };

    const std::string& GetText() const { return text; }
    void SetText(std::string markup);
    void SetText(int number) { SetText(std::to_string(number)); }
    /// For text from other players: never read as markup, and cut short when it is too long.
    void SetLiteral(std::string plain);
    /// Shows a localised text, and follows changes of language.
    void SetKey(std::string textKey);
    template <class First, class... Rest>
    void SetKey(const std::string& textKey, const First& first, const Rest&... rest) {
        SetSource([=] { return Tr(textKey, first, rest...); });
    }
    /// Shows what `compose` returns, and asks it again when the language changes.
    void SetSource(std::function<std::string()> compose);

    float FontSize() const { return style.size; }
    void SetFontSize(float size);

    /// With `overflow="pages"`. Pages count from 0.
    int PageCount();
    void SetPage(int index) { page = index; }

    /// Markup does not count.
    int CharacterCount();
    /// The typewriter: shows only the first `count`; a negative count shows all.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }

    bool OnPointerClick(const PointerEvent& event) override;

    /// Carries the id of the link.
    Event<const std::string&> onLinkClick;

protected:
    void Configure(Attributes& attributes) override;
    float NaturalSize(int axis) override;
    void OnLayout() override;
    void Update() override;
    void Draw(Painter& painter) override;

private:
    enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

    void Assign(std::string newText, bool literal);
    void Restyle();
    TextBlock& Block();
    Rect TextRect() const { return PlacedRect().Inset(GetFlow().padding); }
    float MinFontSize() const;
    int LinesPerPage() const;
    /// Visits the characters on show, each with the start of its baseline.
    using CharacterVisitor = std::function<void(const TextBlock::Character&, Vec2)>;
    void VisitCharacters(const CharacterVisitor& visit) const;

    std::string text;
    bool isLiteral = false;
    std::function<std::string()> source;
    bool followsLanguage = false;

    TextStyle style;
    float minFontSize = 0;
    Overflow overflow = Overflow::ERROR;
    VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
    float outline = 0;
    float shadow = 0;
    Color outlineColor = Color::Hex(0);
    Gradient gradient;

    std::optional<TextBlock> block;
    int page = 0;
    int visibleCharacters = -1;
    bool isOverflowing = false;
    bool isOverflowReported = false;
};

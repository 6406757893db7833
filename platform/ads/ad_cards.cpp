/*
 * Draws the simulated adverts as sprites, a banner strip and a full-stage card, from two helpers
 * that build a filled box and a line of centred bold text. Both sprites are returned detached: the
 * caller adds them to a stage and places the banner with bannerPosition. Sizes are fixed from the
 * stage dimensions passed in, so nothing here follows a later resize.
 */
#include "ads/ad_cards.h"

namespace lark {

namespace {

Graphic rect(Rect box, Color fill) {
    Graphic g;
    g.kind = Graphic::Kind::Rect;
    g.box = box;
    g.fill = fill;
    return g;
}

Graphic caption(Rect box, const char* text, double size, Color color) {
    Graphic g;
    g.kind = Graphic::Kind::Text;
    g.box = box;
    g.text = text;
    g.style.size = size;
    g.style.color = color;
    g.style.align = TextAlign::Center;
    g.style.bold = true;
    return g;
}

constexpr Color kWhite{255, 255, 255, 1};
constexpr Color kInk{30, 30, 40, 1};

}  // namespace

std::shared_ptr<Sprite> makeBannerStrip() {
    auto strip = std::make_shared<Sprite>();
    strip->setName("adBanner");
    // A native banner lies over the app without taking its presses.
    strip->setMouseEnabled(false);
    Rect box = Rect::of(0, 0, kBannerWidth, kBannerHeight);
    strip->setGraphics({rect(box, Color{250, 200, 60, 1}),
                        caption(Rect::of(0, 12, kBannerWidth, 26), "Advertisement", 20, kInk)});
    return strip;
}

Point bannerPosition(double stageWidth, double stageHeight, HorizontalAlign horizontal,
                     VerticalAlign vertical) {
    // Relies on the order of the enumerators: 0 is left or top, 1 the middle, 2 right or bottom.
    // On a 1280 by 800 stage the free room is 960 by 750, so centre and middle give 480 and 375.
    auto place = [](double room, int where) {
        return where == 0 ? 0 : where == 1 ? room / 2 : room;
    };
    return {place(stageWidth - kBannerWidth, static_cast<int>(horizontal)),
            place(stageHeight - kBannerHeight, static_cast<int>(vertical))};
}

std::shared_ptr<Sprite> makeInterstitialCard(double stageWidth, double stageHeight) {
    auto card = std::make_shared<Sprite>();
    card->setName("adInterstitial");
    card->setGraphics(
        {rect(Rect::of(0, 0, stageWidth, stageHeight), Color{20, 20, 30, 0.95}),
         caption(Rect::of(0, stageHeight / 2 - 30, stageWidth, 60), "Advertisement", 48, kWhite)});
    auto close = std::make_shared<Sprite>();
    close->setName("close");
    close->setHandCursor(true);
    const double size = 56;
    close->setGraphics({rect(Rect::of(0, 0, size, size), kWhite),
                        caption(Rect::of(0, 10, size, 36), "X", 28, kInk)});
    // Leaves a margin of 16 at the top and right: on a stage 1280 wide, x is 1280 - 56 - 16 =
    // 1208.
    close->setPosition(stageWidth - size - 16, 16);
    card->addChild(close);
    return card;
}

}  // namespace lark

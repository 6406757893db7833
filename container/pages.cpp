// The pages a game opens in the system browser: the portal's pages of the game,
// its category page and blog, the store pages of the publisher's apps, the
// outside help site and the three share pages. Opening a page changes no game
// state; the share pages carry the game's page as one percent-encoded field.
#include "container/gamecontainer.h"
#include "container/settings.h"
#include "pages/query.h"

namespace larkmoor {

namespace {
// A store link of the more-apps panel: a banner first, the panel closed, then
// the app's store page.
void storeLink(gamecontainer& game, const char* page) {
    game.showbanner();
    if (auto panel = game.sceneOrRegisteredClip("anMc")) panel->setVisible(false);
    game.openPage(page);
}
}  // namespace

void gamecontainer::openPage(std::string_view url) {
    context().openPage(url);
}

void gamecontainer::moregameclickfun2(const Event&) {
    openPage(tables().settings.introPage);
}

void gamecontainer::moregameclickfun(const Event&) {
    openPage(settings::kCategoryPage);
}

void gamecontainer::moregameclickfun1(const Event&) {
    openPage(settings::kOtherApp1);
}

void gamecontainer::androidfun(const Event&) {
    openPage(tables().settings.storeAppsPage);
}

void gamecontainer::helpfun(const Event&) {
    openPage(settings::kHelpPage);
}

void gamecontainer::WalkThroughfun(const Event&) {
    openPage(tables().settings.WalkThrough_url);
}

void gamecontainer::commentfun(const Event&) {
    openPage(tables().settings.blogPage);
}

void gamecontainer::andoidfun1(const Event&) {
    storeLink(*this, settings::kOtherApp1);
}

void gamecontainer::andoidfun2(const Event&) {
    storeLink(*this, settings::kOtherApp2);
}

void gamecontainer::andoidfun3(const Event&) {
    storeLink(*this, settings::kOtherApp3);
}

void gamecontainer::google_btnclickfun(const Event&) {
    openPage(lark::withQuery(settings::kShareGoogle, {{"url", tables().settings.Game_url}}));
}

void gamecontainer::facebook_btnclickfun(const Event&) {
    const GameSettings& s = tables().settings;
    openPage(lark::withQuery(settings::kShareFacebook, {{"u", s.Game_url}, {"t", s.Game_Name}}));
}

void gamecontainer::twitter_btnclickfun(const Event&) {
    openPage(lark::withQuery(settings::kShareTwitter, {{"status", tables().settings.Game_url}}));
}

}  // namespace larkmoor

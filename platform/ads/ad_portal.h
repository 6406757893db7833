// The web ad portal's banner client as a game package reaches it: created with
// the game's identifiers and the package root, asked for banners with a
// one-key record, sending banner and not-loaded notices. The process-wide
// portal makes the clients, so a test or the scenario runner can put a
// recording one in place for every package at once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/display_object.h"
#include "core/slot.h"

namespace lark {

// The creation record: {gid, userid, root}.
struct AdPortalRecord {
    std::string gid;     // 32 lower-case hexadecimal characters
    std::string userid;  // 8-4-4-4-12 upper-case hexadecimal groups, a hyphen, a 2-character suffix
    std::weak_ptr<DisplayObject> root;  // weak: the root owns the game that owns the client
};

// A banner request: one key, `_key`, as {"_key": "game"}.
using BannerRecord = std::map<std::string, std::string>;

enum class PortalNotice { BannerClosed, BannerStarted, BannerReceived, ApiNotLoaded };

// What is wrong with a record, one line per fault; empty when it is well formed.
std::vector<std::string> faultsOf(const AdPortalRecord& record);
std::vector<std::string> faultsOf(const BannerRecord& request);

class AdPortalClient {
  public:
    virtual ~AdPortalClient() = default;
    // Never blocks or throws; a request the client cannot serve has no effect.
    virtual void showBanner(const BannerRecord& request) = 0;
    virtual void setNoticeHandler(PortalNotice notice, Slot<> handler) = 0;
    virtual void setDebug(bool on) = 0;
};

class AdPortal {
  public:
    virtual ~AdPortal() = default;
    virtual std::unique_ptr<AdPortalClient> createClient(AdPortalRecord record) = 0;
};

// The process-wide portal; until one is installed, the substitute.
AdPortal& adPortal();
// Installs `portal` (null restores the substitute); returns the one it replaces.
std::shared_ptr<AdPortal> setAdPortal(std::shared_ptr<AdPortal> portal);

}  // namespace lark

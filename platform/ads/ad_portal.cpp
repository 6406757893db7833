/*
 * Checks the records a game hands to the ad portal and holds the process-wide portal. The two
 * faultsOf overloads carry on past the first fault and return text for the caller to report; what
 * to do about a faulty record is left to that caller.
 */
#include "ads/ad_portal.h"

#include <cctype>

#include "ads/substitute_ad_portal.h"
#include "core/installed.h"

namespace lark {

namespace {

bool hexRun(const std::string& s, std::size_t from, std::size_t count, bool upper) {
    // Tested first so that the loop stays inside the string; one that is too short simply gives
    // false.
    if (from + count > s.size()) return false;
    for (std::size_t i = from; i < from + count; ++i) {
        char c = s[i];
        bool digit = c >= '0' && c <= '9';
        bool letter = upper ? (c >= 'A' && c <= 'F') : (c >= 'a' && c <= 'f');
        if (!digit && !letter) return false;
    }
    return true;
}

// 8-4-4-4-12 upper-case hexadecimal groups, then a hyphen and two letters or digits.
bool isUserId(const std::string& s) {
    // 32 hexadecimal digits, 5 hyphens and a suffix of 2 make 39. With the length settled, s[at]
    // stays in range in the loop, which ends with at = 37, where the suffix starts.
    if (s.size() != 39) return false;
    std::size_t at = 0;
    for (std::size_t group : {8, 4, 4, 4, 12}) {
        if (!hexRun(s, at, group, true)) return false;
        at += group;
        if (s[at] != '-') return false;
        ++at;
    }
    return std::isalnum(static_cast<unsigned char>(s[37])) &&
           std::isalnum(static_cast<unsigned char>(s[38]));
}

Installed<AdPortal, SubstituteAdPortal>& installed() {
    static Installed<AdPortal, SubstituteAdPortal> portal;
    return portal;
}

}  // namespace

std::vector<std::string> faultsOf(const AdPortalRecord& record) {
    std::vector<std::string> faults;
    // hexRun looks at the first 32 characters alone, so the length test is what turns down a
    // longer gid.
    if (record.gid.size() != 32 || !hexRun(record.gid, 0, 32, false))
        faults.push_back("gid: not 32 lower-case hexadecimal characters: \"" + record.gid + "\"");
    if (!isUserId(record.userid))
        faults.push_back("userid: not a 39-character portal user identifier: \"" + record.userid +
                         "\"");
    if (record.root.expired()) faults.push_back("root: no package root");
    return faults;
}

std::vector<std::string> faultsOf(const BannerRecord& request) {
    std::vector<std::string> faults;
    auto key = request.find("_key");
    if (key == request.end())
        faults.push_back("banner request: no _key");
    else if (key->second.empty())
        faults.push_back("banner request: empty _key");
    // This counts keys: a lone wrong key gets the missing-key fault above and not this one.
    if (request.size() > 1) faults.push_back("banner request: keys other than _key");
    return faults;
}

AdPortal& adPortal() {
    return installed().get();
}

std::shared_ptr<AdPortal> setAdPortal(std::shared_ptr<AdPortal> portal) {
    return installed().set(std::move(portal));
}

}  // namespace lark

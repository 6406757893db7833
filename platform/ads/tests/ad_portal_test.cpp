// The web ad-portal client: the substitute checks what it is given and traces
// each request without ever throwing; the recording portal counts requests
// across every client it made.
#include <gtest/gtest.h>

#include "ads/recording_ad_portal.h"
#include "ads/substitute_ad_portal.h"
#include "core/tests/trace_capture.h"

namespace lark {
namespace {

// Both identifiers are well formed as they stand, so the malformed cases further down can spoil
// one field at a time.
const std::string kGid = "0123456789abcdef0123456789abcdef";
const std::string kUser = "01234567-89AB-CDEF-0123-456789ABCDEF-01";
const BannerRecord kGame = {{"_key", "game"}};

class Portal : public ::testing::Test {
  protected:
    testing::TraceCapture capture;
    std::shared_ptr<DisplayObject> root = std::make_shared<Sprite>();
    // A reference to the captured lines, so clearing it between steps empties the capture itself.
    std::vector<std::string>& traces = capture.lines;
};

TEST_F(Portal, TheSubstituteTracesEachRequestAndNeverThrows) {
    SubstituteAdPortal portal;
    auto client = portal.createClient({kGid, kUser, root});
    client->setNoticeHandler(PortalNotice::ApiNotLoaded, Slot<>::unguarded("empty", [] {}));
    // Creating a client from a sound record and setting a handler trace nothing. setDebug traces
    // nothing either, so the two lines counted below come from the two showBanner calls.
    EXPECT_TRUE(traces.empty());
    client->showBanner(kGame);
    client->setDebug(true);
    client->showBanner(kGame);
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[0].find("_key=game for game " + kGid), std::string::npos);
    // The user is looked for only in the second line, the one traced after setDebug(true).
    EXPECT_NE(traces[1].find(kUser), std::string::npos);

    traces.clear();
    // One record lacks _key and the other adds a stray key beside it. Each is traced once, in loop
    // order.
    for (const BannerRecord& bad : {BannerRecord{}, BannerRecord{{"_key", "game"}, {"x", "y"}}}) {
        EXPECT_NO_THROW(client->showBanner(bad));
    }
    EXPECT_EQ(traces,
              (std::vector<std::string>{"ad portal: banner request: no _key",
                                        "ad portal: banner request: keys other than _key"}));
}

// Each case spoils a single field, so exactly one fault must come back: upper-case letters in the
// gid, a short gid, lower-case letters in the userid, a lost first hyphen, nothing after the last
// hyphen, and no root.
TEST_F(Portal, MalformedCreationRecordsAreNamedFieldByField) {
    struct Case {
        AdPortalRecord record;
        std::string field;
    };
    const std::vector<Case> cases = {
        {{"0123456789ABCDEF0123456789abcdef", kUser, root}, "gid"},
        {{"0123", kUser, root}, "gid"},
        {{kGid, "01234567-89ab-cdef-0123-456789abcdef-01", root}, "userid"},
        {{kGid, "0123456789AB-CDEF-0123-456789ABCDEF-01", root}, "userid"},
        {{kGid, "01234567-89AB-CDEF-0123-456789ABCDEF-", root}, "userid"},
        {{kGid, kUser, {}}, "root"},
    };
    for (const auto& c : cases) {
        auto faults = faultsOf(c.record);
        ASSERT_EQ(faults.size(), 1u) << c.field;
        // rfind with position 0 matches only at the start, so "gid: ..." passes and a message that
        // mentions gid later does not.
        EXPECT_EQ(faults[0].rfind(c.field + ":", 0), 0u) << faults[0];
    }
    EXPECT_TRUE(faultsOf(AdPortalRecord{kGid, kUser, root}).empty());
    SubstituteAdPortal portal;
    // Three bad fields give three traces, and a usable client is still returned.
    auto client = portal.createClient({"bad", "bad", {}});
    EXPECT_EQ(traces.size(), 3u);
    EXPECT_NO_THROW(client->showBanner(kGame));
}

TEST_F(Portal, TheRecordingPortalCountsRequestsOfEveryClient) {
    auto recording = std::make_shared<RecordingAdPortal>();
    // setAdPortal hands back the portal it replaces. The test puts it back at the end, because
    // adPortal() is shared by the whole process.
    auto old = setAdPortal(recording);
    int received = 0;
    auto first = adPortal().createClient({kGid, kUser, root});
    first->showBanner(kGame);
    first->showBanner(kGame);
    first->setNoticeHandler(PortalNotice::BannerReceived,
                            Slot<>::unguarded("first", [&received] { received += 10; }));
    // The first client is gone before the notice is sent. Its two requests still count, 2 + 1 = 3,
    // but its handler must not run: received would then be 11 and not 1.
    first.reset();
    auto second = adPortal().createClient({kGid, kUser, root});
    second->setNoticeHandler(PortalNotice::BannerReceived,
                             Slot<>::unguarded("second", [&received] { ++received; }));
    second->showBanner(kGame);
    recording->notify(PortalNotice::BannerReceived);
    recording->notify(PortalNotice::ApiNotLoaded);
    EXPECT_EQ(recording->bannerRequests(), 3);
    EXPECT_EQ(recording->clients().size(), 2u);
    // The root lives on, but the portal keeps no reference to it.
    EXPECT_EQ(recording->clients()[0].gid, kGid);
    // The fixture still holds the root, so expired() here means that the record's reference was
    // emptied, not that the object died.
    EXPECT_TRUE(recording->clients()[0].root.expired());
    EXPECT_EQ(received, 1);
    setAdPortal(old);
    EXPECT_EQ(dynamic_cast<RecordingAdPortal*>(&adPortal()), nullptr);
}

}  // namespace
}  // namespace lark

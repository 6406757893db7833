// The game container: the whole state of one game as fields, and the machinery
// every game shares as methods (scene binding, screens, HUD and clock, save
// store, inventory, pick-ups, locks, drag and drop, navigation, sounds, the
// puzzle-view shell and the ending), driven by the game's tables.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_portal.h"
#include "container/game_tables.h"
#include "core/movie_clip.h"
#include "core/scroll_control.h"
#include "package/package_context.h"
#include "store/store.h"

namespace larkmoor {

using lark::Event;
using lark::MovieClip;
using lark::MovieClipPtr;

class soundMc;

constexpr int kSlots = 34;

// The HUD's controls, held by reference once the HUD is made.
struct Hud {
    MovieClipPtr Larkmoorbtn, mcNewGameInfo, mcNewGameInfotxt, bar, btnMute, android, pausebut,
        WalkThroughMc, commentMc, google_btn, facebook_btn, twitter_btn, _mcScrollbar, mcContent,
        mcContainer;
    std::shared_ptr<lark::TextField> timeText, txtObject;
    std::array<MovieClipPtr, kSlots + 1> slot;  // slot[1..34]: i1..i34
};

class gamecontainer : public MovieClip {
  public:
    gamecontainer(std::shared_ptr<const lark::Symbol> symbol, lark::PackageContext& context,
                  GameTables tables);
    ~gamecontainer() override;
    void constructed() override;

    // --- State and save store -------------------------------------------------
    int key(std::string_view name) const;
    // Writes the field and its store entry in one step.
    void setKey(std::string_view name, int value);
    bool hasKey(std::string_view name) const;
    bool savedGame() const;  // the saved marker exists
    void resets();
    void sharedfun();

    // --- Start-up and scene binding --------------------------------------------
    void init();
    void gamecontaineraddFrameScriptsToLabels();
    void gameHandler1();
    void addFrameScriptsToLabels();
    void enablefalse();
    void enabletrue();
    // Goes to a label and stops; a label the timeline lacks makes no jump.
    void goLabel(std::string_view label);
    // Runs the scene handler of a listed label (`zoom9Handler` for "zoom9").
    void runHandler(const std::string& label);

    // --- Intro, title and instructions -----------------------------------------
    void addHandler();
    void startHandler();
    void instHandler();
    void stopContinue();
    void LangFun();
    void languageStart();
    void selectLanguageFun(const Event& e);
    void resetFrames();
    void Titlecontinuefun(const Event& e);
    void LanguageFun();
    void stopbtnPlay();
    void btnPlayclickfun(const Event& e);
    void btnPlayclickfun1(const Event& e);
    void btnContinueclickfun(const Event& e);
    void stopbackbtn();
    void backbtnclickfun(const Event& e);
    // Sends a text clip to the frame of the current language.
    void showLanguage(const MovieClipPtr& textClip);

    // --- Pages -------------------------------------------------------------------
    void moregameclickfun2(const Event& e);
    void moregameclickfun(const Event& e);
    void moregameclickfun1(const Event& e);
    void androidfun(const Event& e);
    void helpfun(const Event& e);
    void WalkThroughfun(const Event& e);
    void commentfun(const Event& e);
    void fbfun(const Event& e);
    void andoidfun1(const Event& e);
    void andoidfun2(const Event& e);
    void andoidfun3(const Event& e);
    void google_btnclickfun(const Event& e);
    void facebook_btnclickfun(const Event& e);
    void twitter_btnclickfun(const Event& e);
    void openPage(std::string_view url);

    // --- Pick-up offers, click-open clips, dial locks ---------------------------
    void openLock(const MovieClipPtr& lockClip, double dialCount, const std::string& keyName,
                  const std::vector<int>& answers, const std::string& clueKey,
                  const std::string& openLabel, const std::string& dialPrefix,
                  const std::string& sound, const MovieClipPtr& lockButton, int keyValue);
    void Click_Movefun(const MovieClipPtr& clip, const std::string& keyName,
                       const std::string& label, const std::string& sound, int keyValue);
    void object_takenfun(const MovieClipPtr& clip, int itemFrame, const std::string& keyName,
                         int keyValue);
    void object_takenfun2(const MovieClipPtr& clip, int itemFrame, const std::string& keyName,
                          int keyValue);
    // Arms pick-up offer 1 or 2 on `clip`, with its own registration.
    void armPickup(const MovieClipPtr& clip, int itemFrame, const std::string& keyName,
                   int keyValue, bool second);

    // Each armed object keeps its own registration, captured by its handlers,
    // so a click acts on the clip clicked even after a later arming has
    // replaced the named fields above.
    struct DialLockArming {
        std::weak_ptr<MovieClip> lock, button;
        int dials = 0;
        std::string key, clueKey, openLabel, prefix, sound;
        std::vector<int> answers;
        int value = 0;  // written on opening
    };
    struct ClickOpenArming {
        std::weak_ptr<MovieClip> clip;
        std::string key, label, sound;
        int value = 0;  // written on the click
    };
    struct PickupArming {
        std::weak_ptr<MovieClip> clip;
        int itemFrame = 0;
        std::string key;
        int value = 0;  // the key value at arming; the fly-in writes one more
        const char* handler = "";
    };
    void clk_fun(const Event& e);
    void checkfun_open(const DialLockArming& lock);
    void Movieclip_clk_fun(const ClickOpenArming& clip);
    void object_takenfunfalse(const PickupArming& offer);
    void object_takenfunfalse22(const PickupArming& offer);

    // --- Inventory ---------------------------------------------------------------
    int checkEmpyplace() const;
    // False when no slot is free: the pick-up is then ignored altogether.
    bool clickFunction(int itemFrame, const std::string& keyName, int keyValue);
    void visiblefalse(int itemFrame);
    void rearrange();
    void restore();
    void hideinventary();
    void ScrollbarContentExampleView();
    void update(double fraction);
    void tweenOncompleteFunction(int slotNumber, int itemFrame, const MovieClipPtr& flyer,
                                 const std::string& keyName);
    void OncompleteFunction(int slotNumber, int itemFrame, const MovieClipPtr& flyer,
                            const std::string& keyName);
    void OncompleteFunction1();
    void mouseOver(const Event& e);
    void mouseOut(const Event& e);
    // Shows again the slot named by `lastobj` when it is occupied but hidden (an
    // inner view left without its close button) and empties `lastobj`; every
    // room, close-up and puzzle-view prologue calls it.
    void restoreStrandedSlot();
    // Slot N by instance name ("i7"), or null.
    MovieClipPtr slotNamed(std::string_view name) const;

    // --- Dragging, drops and navigation ----------------------------------------
    void downFun(const Event& e);
    void upFun(const Event& e);
    void upFun1(const Event& e);
    void zoomFun(const Event& e);
    void inerwindowfun();
    // The news bar's three parts, hidden and shown together.
    void showNewsBar(bool shown);

    // --- Game entry, HUD, clock, pause -------------------------------------------
    void gameHandler();
    void startgame();
    void interaction();
    void timerfun();
    void pauseGame(const Event& e);
    void resetpause(const Event& e);
    void soundreset();
    void closefun(const Event& e);
    void infrmfun(const Event& e);
    void infrmfun1(const Event& e);
    // Fills `hud` from mcGamePlayUI and registers its controls on the scene timeline.
    void bindHud();

    // --- Sounds --------------------------------------------------------------------
    void playsound(std::string_view name);
    void soundActions(const Event& e);

    // --- Ending --------------------------------------------------------------------
    void removel();
    void congHandler();
    void btnClosefun(const Event& e);
    void playagnfn(const Event& e);
    static int starFrame(int seconds);

    // --- Banners -------------------------------------------------------------------
    void main();
    void showbanner();

    // --- Scene patterns --------------------------------------------------------------
    void scenePrologue();
    void roomHandler(const RoomRow& room);
    void closeupHandler(const CloseupRow& row);
    void innerHandler(const InnerRow& row);
    void bindClip(const MovieClipPtr& clip, const ClipRow& row, bool roomCopy);
    void startScript(MovieClip& clip, const ClipRow& row);
    void handoverScript(MovieClip& clip, const ClipRow& row);
    // Frame 3 of an in-room copy in a game whose copies only wait there.
    void roomCopyHandoverScript(MovieClip& clip, const ClipRow& row);
    void endScript(MovieClip& clip, const ClipRow& row);
    void offer(MovieClip& clip, const Offer& offer, int which);
    const ClipRow* clipRow(std::string_view clip) const;
    void endingTrigger(MovieClip& clip, const ClipRow& row);
    const ClipRow* namedRow(std::string_view clip) const;
    void bindNamed(const ClipRow& row, bool roomCopy);
    // The scene timeline's own child of that name (never a name registered on it).
    lark::DisplayObjectPtr ownSceneChild(std::string_view name) const;
    bool passes(const KeyTest& test) const;

    // --- Tap sequences -------------------------------------------------------------
    void tapStart(MovieClip& clip, const ClipRow& row, const TapSequencePart& tap);
    void tapPress(MovieClip& clip, const ClipRow& row, const TapSequencePart& tap, int button);
    void tapCheck(MovieClip& clip, const ClipRow& row, const TapSequencePart& tap);
    // The progress bar `loadMc1` of a tap-sequence close-up: full when solved.
    void tapBar(const ClipRow& row);

    // --- Puzzle-view shell -----------------------------------------------------------
    void puzzleViewHandler(const PuzzleViewRow& row);
    void startpuzz(const PuzzleViewRow& row);
    void puzzleSolved(const PuzzleViewRow& row);  // a puzzle's own solve path
    // The solve path of the puzzle view `label` (a view the tables lack: nothing).
    void puzzleSolved(std::string_view label);
    // The move lock: pointer input of the whole container off while a puzzle
    // move animates; apart from the input lock of the scene timeline.
    void moveLock(bool on);
    void puzzle1Solved(const PuzzleViewRow& row);  // by the skip
    void hintfun(const PuzzleViewRow& row);
    void resetfun(const PuzzleViewRow& row);
    void skipfun(const PuzzleViewRow& row);
    void onbtnpuzz(const PuzzleViewRow& row);   // skip accepted
    void onbtn1puzz(const PuzzleViewRow& row);  // skip cancelled

    // --- Access for games, puzzles and inspection -------------------------------------
    lark::PackageContext& context() { return context_; }
    const GameTables& tables() const { return tables_; }
    // A clip by name on the scene timeline: its own child, else a name
    // registered on it (the HUD's controls, the sound panel, the ending's clips).
    MovieClipPtr sceneOrRegisteredClip(std::string_view name) const;
    std::optional<std::string> inspect(std::string_view what) const;

    // UI references
    MovieClipPtr gameMc;
    MovieClipPtr mcGamePlayUI;
    std::shared_ptr<soundMc> soundmc;
    // The sound panels of earlier game entries: their views stay on the scene
    // timeline (open, where the player left them open), so their controllers
    // live as long as the views do.
    std::vector<std::shared_ptr<soundMc>> earlierSoundPanels;
    std::shared_ptr<lark::ScrollControl> mcScrollbar;
    std::unique_ptr<lark::AdPortalClient> portalAds;
    Hud hud;

    // Settings
    double volumse = 1;
    bool bgsoundon = false;
    bool effctsound = false;
    std::string languge = "english";
    std::vector<std::string> LanguageArray;

    // Game clock
    int timeCount = 0;
    lark::TimerId id = 0;
    bool pausevar = false;
    std::string sec, min;
    // While paused, lies under the pause panel's art and takes the pointer input
    // the resume area does not.
    std::shared_ptr<lark::Sprite> pauseCover;

    // Navigation and panels
    std::string currentlabel = "main1";
    std::string backFrame, lastFrame, lastobj;
    int fbseen = 0;
    MovieClipPtr mc_Indication;
    MovieClipPtr playagnbtn;

    // Inventory and drag
    std::array<bool, kSlots + 1> placed{};  // placed[1..34]
    int inventaryitemcount = 0;
    std::vector<double> posXarray, posYarray;
    MovieClipPtr globalMc;
    bool clicked = false;
    int obj1 = 0;

    // The last armed dial lock
    MovieClipPtr Mc;
    double num = 0;
    std::string vstr;
    int vstr1 = 0;
    std::vector<int> ansarr{0};
    std::string cluestr, curLabel, Curname, Soundname;
    MovieClipPtr Llockname;

    // The last armed click-open clip
    MovieClipPtr Clk_Mcl;
    std::string Clk_vstr;
    int Clk_value = 0;
    std::string Clk_curLabel, Soundstr;

    // The last armed pick-up offers 1 and 2
    MovieClipPtr Object_Mc, Object_Mc22;
    int Object_curfrm = 0, Object_curfrm1 = 0, Object_curfrm22 = 0, Object_curfrm122 = 0;
    std::string Object_vstr, Object_vstr22;

    // Tap-sequence working fields by name (zm22_mccount, zm22_mcnum, zm22_mcload)
    std::map<std::string, int, std::less<>> tapFields;
    // Puzzle clip fields by name (puzz61, puzz62, puzz63)
    std::map<std::string, MovieClipPtr, std::less<>> puzzleClips;

    // The save store "EPISODE1"
    lark::Store sharedobj;

    // A handler of this container, keyed by its name so that arming a control
    // again leaves it with one handler.
    lark::Listener on(const char* name, void (gamecontainer::*handler)(const Event&));
    // A control of a screen, panel or the HUD armed with a handler of this
    // container: hand cursor on and the handler registered. Disarming removes
    // the handler and leaves the cursor. (The scene's clips armed for a pick-up,
    // a lock or a click-open carry arming records of their own: armClip.)
    void armControl(const MovieClipPtr& control, lark::EventType type, const char* name,
                    void (gamecontainer::*handler)(const Event&));
    void disarmControl(const MovieClipPtr& control, lark::EventType type, const char* name);

  private:
    void writeSaved();
    // The column's running scroll tween.
    lark::TweenId columnScroll_ = 0;
    // The pause panel's layer in the scene timeline before a pause raised it.
    int pauseLayer_ = -1;

    lark::PackageContext& context_;
    GameTables tables_;
    std::map<std::string, int, std::less<>> keys_;
};

}  // namespace larkmoor

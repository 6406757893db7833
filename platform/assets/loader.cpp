/*
 * Merges the JSON files of asset bundles into one package, collecting errors instead of stopping
 * at the first. loadAssets hands the files to one PackageReader, which records symbols and sounds
 * by name and starts decoding a sound as soon as its file is found. References and the stage are
 * checked after the last file, since a placement may name a symbol defined later or in another
 * file. Decoded sounds are collected, and if no error was added the symbols are stored and linked.
 * Indices into symbols_ tie names, placements and stored symbols together, so entries may only be
 * appended.
 */
#include "assets/loader.h"

#include <algorithm>
#include <future>
#include <map>
#include <stdexcept>

#include "assets/field_reader.h"
#include "assets/strict_json.h"
#include "assets/symbol_reader.h"

namespace lark {

namespace {

// Where a definition was authored, for errors found after all files are read.
struct Origin {
    std::string file;
    std::string path;
};

struct SymbolEntry {
    ParsedSymbol parsed;
    Origin origin;
    std::vector<int> targets;  // resolved placement symbols, -1 where unresolved
};

// bundle and found point into the caller's bundles, which must stay alive and unchanged until
// decoded has finished.
struct SoundEntry {
    std::string name;
    const AssetBundle* bundle = nullptr;
    std::string file;  // as written
    Origin origin;
    // Decoding starts as soon as the file is known, beside the reading of the
    // rest; the package is still made only when every sound decoded.
    const AssetFile* found = nullptr;
    std::future<SoundClip> decoded;
};

class PackageReader {
  public:
    explicit PackageReader(std::vector<AssetError>& errors) : errors_(errors) {}

    void readFile(const AssetBundle& bundle, const AssetFile& file) {
        FileErrors errors(bundle.name + "/" + file.path, errors_);
        std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
        Json doc;
        if (!parseStrictJson(text, doc, errors)) {
            complete_ = false;
            return;
        }
        FieldReader top(doc, "", errors);
        if (!top.isObject()) complete_ = false;
        if (const Json* stage = top.field("stage")) readStage(*stage, errors);
        if (const Json* symbols = top.object("symbols")) readSymbols(*symbols, errors);
        if (const Json* sounds = top.object("sounds")) readSounds(*sounds, bundle, errors);
        top.finish();
    }

    // What a file that could not be read may have held is not known, so
    // references and the stage are checked only when every file was read.
    bool complete() const { return complete_; }

    // Run this once, after the last file: targets is appended to, so a second run would put it out
    // of step with refs. An unresolved name still takes a slot, so index i means the same
    // placement in both.
    void resolve() {
        for (SymbolEntry& e : symbols_) {
            for (std::size_t i = 0; i < e.parsed.refs.size(); ++i) {
                const std::string& ref = e.parsed.refs[i];
                auto it = byName_.find(ref);
                e.targets.push_back(it == byName_.end() ? -1 : it->second);
                if (it == byName_.end() && !ref.empty())
                    errors_.push_back(
                        {e.origin.file, placementPath(e, i), "no symbol \"" + ref + "\""});
            }
        }
        findCycles();
    }

    void checkStage(const std::vector<AssetBundle>& bundles) {
        if (stageOrigin_) return;
        errors_.push_back({bundles.empty() ? std::string("(no asset folders)") : bundles[0].name,
                           "", "no file gives the \"stage\" (its width and height)"});
    }

    // Runs even when a file could not be read, so faulty sounds are listed with the other errors.
    // Results are taken in reading order, whichever task ends first, which keeps the error order
    // stable.
    void decodeSounds(SoundLibrary& out) {
        for (SoundEntry& s : sounds_) {
            if (!s.found) {
                errors_.push_back({s.origin.file, s.origin.path,
                                   "no file \"" + s.file + "\" in " + s.bundle->name});
                continue;
            }
            try {
                // get() waits for the task and rethrows here what decodeSound threw on its own
                // thread.
                out.add(s.name, s.decoded.get());
            } catch (const std::exception& ex) {
                errors_.push_back({s.origin.file, s.origin.path,
                                   "cannot decode \"" + s.file + "\": " + ex.what()});
            }
        }
    }

    // Stores the symbols first and links them afterwards, because a placement may name a symbol
    // that comes later in symbols_. The parsed symbols are moved out, so this can run once and
    // nothing may read them from symbols_ afterwards.
    void build(SymbolLibrary& out) {
        std::vector<std::shared_ptr<Symbol>> stored;
        for (SymbolEntry& e : symbols_)
            stored.push_back(out.add(std::move(e.parsed.symbol)));
        for (std::size_t s = 0; s < symbols_.size(); ++s) {
            auto& placements = stored[s]->placements;
            for (std::size_t i = 0; i < placements.size(); ++i)
                placements[i].symbol = stored[symbols_[s].targets[i]];
        }
    }

    StageSettings stage;

  private:
    void readStage(const Json& value, FileErrors& errors) {
        if (stageOrigin_) {
            errors.add("/stage", "the stage is already given in " + stageOrigin_->file);
            return;
        }
        stageOrigin_ = Origin{errors.file(), "/stage"};
        FieldReader r(value, "/stage", errors);
        stage.width = r.count("width", Need::Required).value_or(0);
        stage.height = r.count("height", Need::Required).value_or(0);
        if (const Json* bg = r.field("background"))
            if (auto c = readColor(*bg, r.pathOf("background"), errors)) stage.background = *c;
        stage.frameRate = r.positive("frameRate").value_or(stage.frameRate);
        r.finish();
    }

    void readSymbols(const Json& symbols, FileErrors& errors) {
        for (auto it = symbols.begin(); it != symbols.end(); ++it) {
            std::string path = pointerJoin("/symbols", it.key());
            if (auto known = byName_.find(it.key()); known != byName_.end()) {
                errors.add(path, "symbol \"" + it.key() + "\" is already defined in " +
                                     symbols_[known->second].origin.file);
                continue;
            }
            // The index is taken before the push, so it is that of the entry about to be added:
            // the third symbol gets 2.
            byName_[it.key()] = static_cast<int>(symbols_.size());
            symbols_.push_back(
                {readSymbol(it.key(), it.value(), path, errors), Origin{errors.file(), path}, {}});
        }
    }

    void readSounds(const Json& sounds, const AssetBundle& bundle, FileErrors& errors) {
        for (auto it = sounds.begin(); it != sounds.end(); ++it) {
            std::string path = pointerJoin("/sounds", it.key());
            if (auto known = soundFiles_.find(it.key()); known != soundFiles_.end()) {
                errors.add(path,
                           "sound \"" + it.key() + "\" is already defined in " + known->second);
                continue;
            }
            // Entered before the value is checked, so a second definition is reported as a
            // duplicate even if the first was not a string.
            soundFiles_[it.key()] = errors.file();
            if (!it.value().is_string()) {
                reportType(errors, path, "a file name", it.value());
                continue;
            }
            // This reference holds until the next emplace_back, which may move the entries. The
            // task therefore captures the AssetFile pointer and not the entry.
            SoundEntry& s = sounds_.emplace_back();
            s.name = it.key();
            s.bundle = &bundle;
            s.file = it.value().get<std::string>();
            s.origin = Origin{errors.file(), path};
            // Works on the text alone: "sfx/./tick.wav" becomes "sfx/tick.wav", while
            // "sfx/../../tick.wav" becomes "../tick.wav", which leads out of the folder and counts
            // as not found. The error for that is added later, in decodeSounds.
            std::string normal = std::filesystem::path(s.file).lexically_normal().generic_string();
            s.found = normal.rfind("../", 0) == 0 ? nullptr : bundle.find(normal);
            if (s.found)
                s.decoded = std::async(std::launch::async,
                                       [file = s.found] { return decodeSound(file->bytes); });
        }
    }

    static std::string placementPath(const SymbolEntry& e, std::size_t i) {
        return pointerJoin(pointerJoin(e.origin.path + "/placements", std::to_string(i)), "symbol");
    }

    // A clip that contains itself would be built without end. The search keeps
    // its own stack, so a long chain of placements cannot exhaust the thread's.
    void findCycles() {
        // New is not yet reached, Open is on the current chain, Done has been searched with
        // everything below it. A Done symbol needs no second look, so each symbol is searched once
        // however often it is placed.
        enum class Mark { New, Open, Done };
        std::vector<Mark> marks(symbols_.size(), Mark::New);
        struct Visit {
            int symbol;
            std::size_t next = 0;  // the placement to look at next
        };
        std::vector<Visit> chain;
        for (std::size_t root = 0; root < symbols_.size(); ++root) {
            if (marks[root] != Mark::New) continue;
            marks[root] = Mark::Open;
            chain.push_back({static_cast<int>(root)});
            while (!chain.empty()) {
                Visit& top = chain.back();
                const SymbolEntry& e = symbols_[top.symbol];
                if (top.next == e.targets.size()) {
                    marks[top.symbol] = Mark::Done;
                    chain.pop_back();
                    continue;
                }
                // next is advanced before the push below, which may move the chain's elements and
                // leave top dangling. When the search returns to this symbol, it carries on with
                // the following placement.
                std::size_t i = top.next++;
                int t = e.targets[i];
                if (t < 0) continue;
                // An Open target closes a loop. A symbol that places itself is Open while its own
                // targets are read, so it is caught here too, as "A -> A".
                if (marks[t] == Mark::Open) {
                    reportCycle(chain, t, e, i);
                } else if (marks[t] == Mark::New) {
                    marks[t] = Mark::Open;
                    chain.push_back({t});
                }
            }
        }
    }

    // A template because Visit is local to findCycles and cannot be named here. t is Open and
    // therefore on the chain; the symbols before it lead to the loop without being part of it and
    // are left out. For the chain Menu, A, B with t standing for A, the text is "A -> B -> A".
    template <class Chain>
    void reportCycle(const Chain& chain, int t, const SymbolEntry& e, std::size_t i) {
        std::string loop;
        auto from =
            std::find_if(chain.begin(), chain.end(), [t](const auto& v) { return v.symbol == t; });
        for (auto c = from; c != chain.end(); ++c)
            loop += symbols_[c->symbol].parsed.symbol.className + " -> ";
        const std::string& name = symbols_[t].parsed.symbol.className;
        loop += name;
        errors_.push_back(
            {e.origin.file, placementPath(e, i), "\"" + name + "\" contains itself: " + loop});
    }

    std::vector<AssetError>& errors_;
    bool complete_ = true;
    std::optional<Origin> stageOrigin_;
    std::vector<SymbolEntry> symbols_;
    std::map<std::string, int, std::less<>> byName_;
    std::vector<SoundEntry> sounds_;
    std::map<std::string, std::string, std::less<>> soundFiles_;
};

// The path must be longer than the suffix, so one that is just ".json" is skipped. The match is
// case-sensitive.
bool isJson(const AssetFile& f) {
    return f.path.size() > 5 && f.path.compare(f.path.size() - 5, 5, ".json") == 0;
}

}  // namespace

LoadResult loadAssets(const std::vector<AssetBundle>& bundles) {
    LoadResult result;
    PackageReader reader(result.errors);
    for (const AssetBundle& bundle : bundles)
        for (const AssetFile& file : bundle.files)
            if (isJson(file)) reader.readFile(bundle, file);
    if (reader.complete()) {
        reader.checkStage(bundles);
        reader.resolve();
    }
    AssetPackage package;
    reader.decodeSounds(package.sounds);
    if (!result.errors.empty()) return result;
    reader.build(package.symbols);
    package.stage = reader.stage;
    result.package = std::move(package);
    return result;
}

// The folders are all read before the test, so their faults are listed together; if there is one,
// no JSON is parsed.
LoadResult loadAssetFolders(const std::vector<std::filesystem::path>& dirs) {
    std::vector<AssetError> errors;
    std::vector<AssetBundle> bundles;
    for (const auto& dir : dirs)
        bundles.push_back(readAssetFolder(dir, errors));
    if (!errors.empty()) return LoadResult{std::nullopt, std::move(errors)};
    return loadAssets(bundles);
}

}  // namespace lark

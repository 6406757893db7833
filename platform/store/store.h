// A package's save store: a named key-value store on disk. A write outside any
// loop step is durable when it returns; the writes of one step (see
// core/step.h) reach the disk together when it ends, so a step's saves are all
// or nothing. A bad store file never stops a game: it is moved aside and a
// fresh store starts; a damaged one first gives up every row still readable.
// A store it cannot write (a read-only file, a newer build's, one another copy
// of the game holds) is read and never written, and said so once; a failed
// write is traced, never thrown.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_value.h"

namespace lark {

struct StoreConnection;
struct StoreHold;
struct OpenAttempt;

class Store {
  public:
    // The store `name` of `package` in the user's data directory (see
    // storeFile). Throws std::invalid_argument for a name that is not letters
    // and digits.
    static Store openNamed(std::string_view package, std::string_view name);
    // The store in `file`, created when missing.
    explicit Store(std::filesystem::path file);
    ~Store();
    Store(Store&&) noexcept;
    Store& operator=(Store&&) noexcept;

    // False when the store could not be opened at all (traced); it then reads
    // as empty and refuses writes.
    bool isOpen() const { return connection_ != nullptr; }
    // False when writes are refused: not open, or opened only to read.
    bool isSaving() const { return connection_ != nullptr && writable_; }
    const std::filesystem::path& file() const { return file_; }

    std::optional<StoreValue> read(std::string_view key) const;
    // Whether the key is there, readable or not.
    bool contains(std::string_view key) const;
    // True once the value is on disk, or, inside a step, once it is part of the
    // step's transaction, read back at once and on disk when the step ends.
    // A value that would not read back as
    // written (a non-finite real, a text that is not UTF-8) is refused.
    bool write(std::string_view key, const StoreValue& value);
    // Removes every key.
    bool clear();
    // In sorted order.
    std::vector<std::string> keys() const;

  private:
    Store() = default;
    void open();
    OpenAttempt salvage(const std::string& reason);
    OpenAttempt replace(const std::string& reason);
    // Copies the file aside when a value in it cannot be read, before a reset
    // could remove it.
    void keepUnreadableValues();
    void trace(std::string_view what) const;
    // Reports the first of a run of failed writes.
    void writeFailed(const std::string& what);
    void finishStep();
    // Joins the open step's transaction, starting it on the first write.
    bool joinStep();

    std::filesystem::path file_;
    std::shared_ptr<StoreHold> hold_;
    std::shared_ptr<StoreConnection> connection_;
    bool writable_ = false;
    bool failing_ = false;
};

}  // namespace lark

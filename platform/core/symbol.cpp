/*
 * Turns stored symbols into live display objects and keeps the library they are looked up in.
 * Creation by name runs from create through find to instantiate, which picks the object's type by
 * the symbol's kind. The library shares its symbols by pointer, so a factory registered later also
 * applies to placements that already hold the stored symbol.
 */
#include "core/symbol.h"

#include "core/display_object.h"
#include "core/movie_clip.h"

namespace lark {

std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const Symbol>& symbol) {
    if (!symbol) return nullptr;
    switch (symbol->kind) {
        case Symbol::Kind::Clip: {
            auto clip =
                symbol->factory ? symbol->factory(symbol) : std::make_shared<MovieClip>(symbol);
            // A factory may return null. The call waits until the constructor is done and a shared
            // pointer owns the clip.
            if (clip) clip->constructed();
            return clip;
        }
        case Symbol::Kind::Text:
            return std::make_shared<TextField>(symbol->text, symbol->style, symbol->box);
        case Symbol::Kind::Shape:
            return std::make_shared<Shape>(symbol->shape);
    }
    // Reached only by a kind outside the enum.
    return nullptr;
}

std::shared_ptr<Symbol> SymbolLibrary::add(Symbol symbol) {
    auto stored = std::make_shared<Symbol>(std::move(symbol));
    // Placements that hold a replaced symbol go on using the old one.
    symbols_[stored->className] = stored;
    return stored;
}

std::shared_ptr<const Symbol> SymbolLibrary::find(std::string_view className) const {
    auto it = symbols_.find(className);
    return it == symbols_.end() ? nullptr : it->second;
}

bool SymbolLibrary::registerClass(std::string_view className, ClipFactory factory) {
    auto it = symbols_.find(className);
    // The symbol must be added first and be a clip; otherwise nothing changes.
    if (it == symbols_.end() || it->second->kind != Symbol::Kind::Clip) return false;
    it->second->factory = std::move(factory);
    return true;
}

std::shared_ptr<DisplayObject> SymbolLibrary::create(std::string_view className) const {
    return instantiate(find(className));
}

std::shared_ptr<MovieClip> SymbolLibrary::createClip(std::string_view className) const {
    // Null for an unknown name and also for a text or shape symbol.
    return std::dynamic_pointer_cast<MovieClip>(create(className));
}

std::vector<std::string> SymbolLibrary::classNames() const {
    std::vector<std::string> out;
    for (const auto& [name, s] : symbols_)
        out.push_back(name);
    return out;
}

}  // namespace lark

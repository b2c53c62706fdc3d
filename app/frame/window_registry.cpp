/*
 * Keeps the entries in one map by menu item name; registering a name again replaces its entry.
 */
#include "frame/window_registry.h"

#include <map>

namespace frame {

namespace {

// Built at the first call, so a registration during static initialisation finds it ready.
std::map<QString, WindowEntry>& registry() {
    static std::map<QString, WindowEntry> r;
    return r;
}

}  // namespace

void RegisterWindow(const QString& menuItem, WindowEntry entry) {
    registry()[menuItem] = std::move(entry);
}

void UnregisterWindow(const QString& menuItem) {
    registry().erase(menuItem);
}

const WindowEntry* FindWindowEntry(const QString& menuItem) {
    auto it = registry().find(menuItem);
    return it == registry().end() ? nullptr : &it->second;
}

}  // namespace frame

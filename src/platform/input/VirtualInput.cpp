/*
 * Two tables hold by name what is written to axes and buttons; a button is a Switch, so a Press or
 * Release shows only after Advance.
 */
#include "platform/input/VirtualInput.h"

#include <functional>
#include <map>
#include <string>

#include "platform/input/Switch.h"

namespace ct::VirtualInput {
namespace {

// The transparent comparison lets find take a string_view without building a string.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

Table<float> axes;
Table<Switch> buttons;

template <class T>
T Read(const Table<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? T() : found->second;
}

// Adds the name with a zero value if it is new; the string is built only then.
template <class T>
T& Entry(Table<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? table[std::string(name)] : found->second;
}

}  // namespace

float Axis(std::string_view name) { return Read(axes, name); }
bool Held(std::string_view name) { return Read(buttons, name).held; }
bool Pressed(std::string_view name) { return Read(buttons, name).pressed; }
bool Released(std::string_view name) { return Read(buttons, name).released; }

void SetAxis(std::string_view name, float value) { Entry(axes, name) = value; }
void RemoveAxis(std::string_view name) { Entry(axes, name) = 0.f; }
void Press(std::string_view name) { Entry(buttons, name).Set(true); }
void Release(std::string_view name) { Entry(buttons, name).Set(false); }
// A fresh Switch also drops changes that still wait, so neither a press nor a release shows later.
void Cancel(std::string_view name) { Entry(buttons, name) = {}; }

void Advance() {
    for (auto& [name, button] : buttons) button.Advance();
}

void Reset() {
    axes.clear();
    buttons.clear();
}

}  // namespace ct::VirtualInput

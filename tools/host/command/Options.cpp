/*
 * Turns the command line into an Options object. Words without leading dashes become the command,
 * the plug-in and the files; options fill in fields or, for the editor, append functions that run
 * later in the given order. Numbers, points and format names are checked while parsing, so a
 * malformed one throws std::runtime_error before any action runs.
 */
#include "Options.h"

#include <charconv>
#include <stdexcept>

namespace Host {

// Kept in step with parseOption and parseAction by hand: a new option needs an entry in both
// places.
const char* const kUsage = R"(usage: scripts/host COMMAND PLUGIN [OPTION...]

PLUGIN is a name in dist/, such as "YOX Delay", or the path of a .dll or a .vst3.

  info PLUGIN                     identity, latency and parameters
  render PLUGIN IN.wav OUT.wav    processes a file, with the latency taken out
  shot PLUGIN OUT.png             a picture of the editor
  edit PLUGIN                     leaves the editor open until its window is closed

For every command:
  --format FORMAT        vst2, vst3 or aax; by default vst2 for a .dll, otherwise vst3
  --preset FILE          an .fxPreset file
  --set NAME=VALUE       a plain value, by long name, string id or short name (see info), the first that fits;
                         after the preset
  --rate HZ              44100, unless there is an input file
  --block FRAMES         512
  --tempo BPM            120

For render:
  --side-chain FILE      a WAV file for the side-chain input
  --tail SECONDS         goes on for so long after the input
  --raw                  keeps the latency in, as the host hears it

For shot and edit; the actions are taken in the order given:
  --play                 plays a built-in loop through the plug-in (nothing is heard)
  --input FILE           plays this WAV file instead
  --click X,Y   --right-click X,Y   --double-click X,Y   --hover X,Y
  --drag X,Y,X,Y   --wheel X,Y,NOTCHES   --menu X,Y=ENTRY
  --type TEXT            types into the field that a double click has opened, and presses Enter
  --wait MILLISECONDS
)";

namespace {

template <class Number>
Number number(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus sign, so "+3" is read as "3".
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12px" stops after 12 and throws, and so does an empty
    // text.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("\"" + std::string(text) + "\" is not a number");
    return value;
}

template <class Number>
Number positive(std::string_view text) {
    const auto value = number<Number>(text);
    // Written as a negation so that NaN, for which each comparison is false, is refused too.
    if (!(value > 0))
        throw std::runtime_error(std::string(text) + " is not above zero");
    return value;
}

// Cuts at the first separator only, so "Mix=a=b" gives "Mix" and "a=b".
std::pair<std::string, std::string> split(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos)
        throw std::runtime_error("\"" + text + "\" lacks a '" + separator + "'");
    return {text.substr(0, at), text.substr(at + 1)};
}

// Takes exactly Count numbers. For three, "10,20,30" yields 10 and 20 in the loop and leaves "30"
// for the last. A fourth would leave "30,40", which number rejects; one too few fails in split.
template <size_t Count>
std::array<int, Count> integers(std::string text) {
    std::array<int, Count> values{};
    for (size_t i = 0; i + 1 < Count; ++i) {
        const auto [first, rest] = split(text, ',');
        values[i] = number<int>(first);
        text = rest;
    }
    values.back() = number<int>(text);
    return values;
}

Point point(const std::string& text) {
    const auto [x, y] = integers<2>(text);
    return {x, y};
}

// The name must match exactly, including upper and lower case.
Format formatNamed(const std::string& name) {
    for (const Format format : kFormats)
        if (name == formatName(format))
            return format;
    throw std::runtime_error("there is no format " + name);
}

// Values are parsed here and captured by copy, so the returned function depends on neither the
// arguments nor the options when it runs. Unknown options also end up here and throw.
std::function<void(EditorWindow&)> parseAction(const std::string& option, const std::string& value) {
    if (option == "--click")
        return [at = point(value)](EditorWindow& window) { window.click(at); };
    if (option == "--right-click")
        return [at = point(value)](EditorWindow& window) { window.click(at, Button::Right); };
    if (option == "--double-click")
        return [at = point(value)](EditorWindow& window) { window.doubleClick(at); };
    if (option == "--hover")
        return [at = point(value)](EditorWindow& window) { window.move(at); };
    if (option == "--drag")
        return [n = integers<4>(value)](EditorWindow& window) { window.drag({n[0], n[1]}, {n[2], n[3]}); };
    if (option == "--wheel")
        return [n = integers<3>(value)](EditorWindow& window) { window.wheel({n[0], n[1]}, n[2]); };
    if (option == "--wait")
        return [milliseconds = positive<int>(value)](EditorWindow& window) { window.pump(milliseconds); };
    if (option == "--type")
        return [value](EditorWindow& window) {
            window.type(value);
            window.pressKey(Key::Enter);
        };
    // The point stands before the first equals sign, so a menu entry may itself contain one.
    // Whether the menu has the entry shows only when the action runs.
    if (option == "--menu")
        return [at = point(split(value, '=').first), entry = split(value, '=').second](EditorWindow& window) {
            if (!window.chooseFromMenu(at, entry))
                throw std::runtime_error("no menu offers \"" + entry + '"');
        };
    throw std::runtime_error("there is no option " + option);
}

// Handles the options that take a value. Repeating one replaces the earlier value, except for
// --set and the editor actions, which add up in order. What is not recognised here is tried as an
// action.
void parseOption(Options& options, const std::string& option, const std::string& value) {
    if (option == "--format")
        options.format = formatNamed(value);
    else if (option == "--preset")
        options.preset = value;
    else if (option == "--set")
        options.settings.push_back({split(value, '=').first, number<float>(split(value, '=').second)});
    else if (option == "--rate")
        options.rate = positive<double>(value);
    else if (option == "--block")
        options.blockSize = positive<int>(value);
    else if (option == "--tempo")
        options.tempo = positive<double>(value);
    else if (option == "--side-chain")
        options.sideChain = value;
    else if (option == "--tail")
        options.tailSeconds = positive<double>(value);
    else if (option == "--input")
        options.input = value;
    else
        options.actions.push_back(parseAction(option, value));
}

}  // namespace

Options Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    std::vector<std::string> words;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option's value is consumed together with the option, so it never arrives here and may
        // start with dashes or a minus sign, as in "--wheel 10,20,-3". Only --play and --raw stand
        // alone.
        if (!argument.starts_with("--"))
            words.push_back(argument);
        else if (argument == "--play")
            options.play = true;
        else if (argument == "--raw")
            options.raw = true;
        else if (++i < arguments.size())
            parseOption(options, argument, arguments[i]);
        else
            throw std::runtime_error(argument + " needs a value");
    }
    // With fewer than two words the command, the plug-in and the files keep their defaults, and
    // nothing is thrown.
    if (words.size() >= 2) {
        options.command = words[0];
        options.plugin = words[1];
        options.files.assign(words.begin() + 2, words.end());
    }
    return options;
}

}  // namespace Host

/*
 * Provides the shared machinery of the source readers: Place tracks a file, a line and a
 * comma-joined description for messages, ErrorLine formats them, and SourceReader turns YAML nodes
 * into checked values. Each accessor reports what is wrong through Error into the one error list
 * and returns an empty optional instead of throwing, so callers test the result and carry on. Text
 * builds on Scalar and Convert, and Name and ReadNamedEntry build on Text, so a missing or badly
 * converted value gets one message from the lowest level that saw it.
 */
#include "tools/corvane-bank/source/source_reader.h"

#include "core/bank/bank_error.h"
#include "core/bank/code_page.h"
#include "core/bank/read_whole_file.h"
#include "tools/corvane-bank/source/source_validation.h"

#include <algorithm>

namespace corvane::tool {

namespace fs = std::filesystem;

// Copies this place; the line moves to the node's, converted from yaml-cpp's zero-based line, only
// when the node is defined and has a position, so a missing key keeps its parent's line. Example:
// what "set AirLaw" with more "question 3" becomes "set AirLaw, question 3".
Place Place::At(const YAML::Node& node, const std::string& more) const {
    Place place = *this;
    if (node.IsDefined() && node.Mark().line >= 0) {
        place.line = node.Mark().line + 1;
    }
    place.what = what.empty() ? more : what + ", " + more;
    return place;
}

std::string ErrorLine(const Place& place, const std::string& message) {
    std::string line = place.file;
    if (place.line > 0) {
        line += ":" + std::to_string(place.line);
    }
    line += ": ";
    if (!place.what.empty()) {
        line += BankTextToUtf8(place.what) + ": ";
    }
    return line + message;
}

// An empty list counts as no list, so each caller's "expected a list" message also covers an empty
// one.
bool IsList(const YAML::Node& node) {
    return node.IsDefined() && node.IsSequence() && node.size() > 0;
}

std::vector<fs::path> SortedFiles(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    // The error_code overloads keep a missing or unreadable folder from throwing; the result is
    // then empty.
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            // The extension includes its dot and is compared exactly, case included.
            if (extension.empty() || entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

void SourceReader::Error(const Place& place, const std::string& message) {
    errors_.push_back(ErrorLine(place, message));
}

std::optional<YAML::Node> SourceReader::Load(const fs::path& file, const std::string& shown) {
    try {
        // The file's text is read whole and then parsed; both kinds of failure are reported under
        // the shown name.
        return YAML::Load(ReadWholeNativeFile(file, shown));
    } catch (const BankError& e) {
        Error({shown, 0, {}}, e.what());
    } catch (const YAML::Exception& e) {
        // yaml-cpp marks are zero-based, hence the + 1.
        Error({shown, e.mark.line + 1, {}}, e.msg);
    }
    return std::nullopt;
}

bool SourceReader::ExpectMap(const YAML::Node& node, const Place& place,
                             const std::vector<std::string>& keys) {
    if (!node.IsDefined() || !node.IsMap()) {
        Error(place, "expected a mapping of keys to values");
        return false;
    }
    // Keys compare exactly, case included; true means only that node is a mapping, unknown keys or
    // not.
    for (const auto& item : node) {
        const std::string key = item.first.Scalar();
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            Error(place.At(item.first, key), "unknown key");
        }
    }
    return true;
}

std::optional<std::string> SourceReader::Scalar(const YAML::Node& parent, const Place& place,
                                                const std::string& key, bool required,
                                                const std::string& label) {
    const YAML::Node node = parent[key];
    const std::string& shownKey = label.empty() ? key : label;
    // A null value counts as missing; because the node is undefined, the message is placed at the
    // parent's line.
    if (!node.IsDefined() || node.IsNull()) {
        if (required) {
            Error(place.At(parent, shownKey), "missing");
        }
        return std::nullopt;
    }
    // A list or mapping is refused even when the key is optional.
    if (!node.IsScalar()) {
        Error(place.At(node, shownKey), "expected a single value");
        return std::nullopt;
    }
    return node.Scalar();
}

std::optional<std::string> SourceReader::CheckedScalar(const YAML::Node& parent, const Place& place,
                                                       const std::string& key, ValueRule rule) {
    // Scalar, with required left true, reports a missing key.
    auto value = Scalar(parent, place, key);
    if (value) {
        const std::string problem = rule(*value);
        if (!problem.empty()) {
            Error(place.At(parent[key], key), problem);
        }
    }
    return value;
}

std::optional<std::string> SourceReader::Text(const YAML::Node& parent, const Place& place,
                                              const std::string& key, bool field, bool required,
                                              const std::string& label) {
    const auto value = Scalar(parent, place, key, required, label);
    if (!value) {
        return std::nullopt;
    }
    // The place names the label when one is given, as for answers, and otherwise the key.
    return Convert(*value, place.At(parent[key], label.empty() ? key : label), field);
}

std::optional<std::string> SourceReader::Convert(const std::string& utf8, const Place& place,
                                                 bool field) {
    // A non-empty problem from the conversion becomes the message itself.
    BankTextConversion converted = Utf8ToBankText(utf8);
    if (!converted.problem.empty()) {
        Error(place, converted.problem);
        return std::nullopt;
    }
    // The quote check runs on the converted text.
    if (field && converted.text.find('"') != std::string::npos) {
        Error(place, "a field cannot hold a double quote");
        return std::nullopt;
    }
    return converted.text;
}

std::optional<std::string> SourceReader::Name(const YAML::Node& parent, const Place& place,
                                              const std::string& key) {
    auto name = Text(parent, place, key, true);
    if (name) {
        const std::string problem = NameProblem(*name);
        if (!problem.empty()) {
            Error(place.At(parent[key], key), problem);
            return std::nullopt;
        }
    }
    return name;
}

std::optional<SourceReader::NamedEntry>
SourceReader::ReadNamedEntry(const YAML::Node& node, const Place& parent, const std::string& kind,
                             const std::vector<std::string>& keys) {
    // Until the name reads, the entry is called only by its kind, such as "test"; the returned
    // place is built from parent again, so it reads "test Met Paper" rather than "test, test Met
    // Paper".
    const Place entry = parent.At(node, kind);
    if (!ExpectMap(node, entry, keys)) {
        return std::nullopt;
    }
    const auto name = Name(node, entry, "name");
    if (!name) {
        return std::nullopt;
    }
    return NamedEntry{*name, parent.At(node, kind + " " + *name)};
}

} // namespace corvane::tool

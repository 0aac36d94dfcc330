#pragma once

#include "tools/corvane-bank/source/bank_source.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <yaml-cpp/yaml.h>

// Reading values out of the bank source's YAML files, each mistake kept with its place.
namespace corvane::tool {

// Where a value sits, for messages: the file (relative to the source folder), the line, and
// what the value is ("set AirLaw, question 3, comment").
struct Place {
    std::string file;
    int line = 0;
    std::string what;

    Place At(const YAML::Node& node, const std::string& more) const;
};

// "sets/AirLaw.yaml:12: set AirLaw, question 3, comment: " + message, in UTF-8.
std::string ErrorLine(const Place& place, const std::string& message);

// A list with at least one entry.
bool IsList(const YAML::Node& node);

// The files of a folder with one extension (any extension when it is empty), in byte order of
// their names, so that every build reads (and numbers its messages) the same way; none when
// there is no such folder.
std::vector<std::filesystem::path> SortedFiles(const std::filesystem::path& folder,
                                               const std::string& extension);

// The lookups the readers of the source's files share as they fill one BankSource. Every
// mistake is added to one list of error lines, shared by all readers of a source, and reading
// goes on.
class SourceReader {
public:
    SourceReader(std::filesystem::path folder, std::vector<std::string>& errors, BankSource& bank)
        : folder_(std::move(folder)), errors_(errors), bank_(bank) {}

protected:
    const std::filesystem::path& folder() const { return folder_; }
    BankSource& bank() { return bank_; }
    const BankSource& bank() const { return bank_; }
    std::size_t ErrorCount() const { return errors_.size(); }
    void Error(const Place& place, const std::string& message);

    std::optional<YAML::Node> Load(const std::filesystem::path& file, const std::string& shown);

    // A mapping whose keys are all among keys; an unknown key is a mistake but no failure.
    bool ExpectMap(const YAML::Node& node, const Place& place,
                   const std::vector<std::string>& keys);

    // A scalar value as written, UTF-8; nothing (and an error when required) when missing.
    std::optional<std::string> Scalar(const YAML::Node& parent, const Place& place,
                                      const std::string& key, bool required = true,
                                      const std::string& label = {});

    // A scalar value with what rule says is wrong with it (empty when nothing) reported; the
    // value is given either way.
    using ValueRule = std::string (*)(const std::string& value);
    std::optional<std::string> CheckedScalar(const YAML::Node& parent, const Place& place,
                                             const std::string& key, ValueRule rule);

    // A text as the bank stores it. Fields (everything but the question and answer texts,
    // which are whole files) cannot hold a double quote.
    std::optional<std::string> Text(const YAML::Node& parent, const Place& place,
                                    const std::string& key, bool field, bool required = true,
                                    const std::string& label = {});
    std::optional<std::string> Convert(const std::string& utf8, const Place& place, bool field);

    // A name that becomes a folder or file name of the bank.
    std::optional<std::string> Name(const YAML::Node& parent, const Place& place,
                                    const std::string& key);

    // An entry of a list with a "name" among its keys: its name, and its place named by it
    // ("test Met Paper"); nothing when it is no mapping or its name does not read.
    struct NamedEntry {
        std::string name;
        Place place;
    };
    std::optional<NamedEntry> ReadNamedEntry(const YAML::Node& node, const Place& parent,
                                             const std::string& kind,
                                             const std::vector<std::string>& keys);

private:
    std::filesystem::path folder_;
    std::vector<std::string>& errors_;
    BankSource& bank_;
};

} // namespace corvane::tool

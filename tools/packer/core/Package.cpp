#include "core/Package.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

#include "core/Error.h"
#include "core/Parallel.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// A changed packer may make different files from the same sources.
constexpr char kThisProgram[] = "/proc/self/exe";

/// What one source read and wrote when it was last made. A source that failed has no inputs.
struct Record {
    std::map<std::string, std::string> inputs;
    std::set<std::string> outputs;

    bool IsCurrent(const Path& package) const {
        const auto unchanged = [](const auto& input) { return Fingerprint(input.first) == input.second; };
        const auto present = [&](const std::string& output) { return fs::exists(package / output); };
        return !inputs.empty() && std::all_of(inputs.begin(), inputs.end(), unchanged) &&
               std::all_of(outputs.begin(), outputs.end(), present);
    }
};

using Ledger = std::map<std::string, Record>;

/// Each line is a source, a file and the file's fingerprint, which is empty for an output.
Ledger ReadLedger(const Path& path) {
    Ledger ledger;
    std::ifstream lines(path);
    std::string source, file, fingerprint;
    while (lines >> std::quoted(source) >> std::quoted(file) >> std::quoted(fingerprint)) {
        if (fingerprint.empty()) {
            ledger[source].outputs.insert(file);
        } else {
            ledger[source].inputs[file] = fingerprint;
        }
    }
    return ledger;
}

void WriteLedger(const Path& path, const Ledger& ledger) {
    std::ostringstream lines;
    const auto add = [&](const std::string& source, const std::string& file, const std::string& fingerprint) {
        lines << std::quoted(source) << ' ' << std::quoted(file) << ' ' << std::quoted(fingerprint) << '\n';
    };
    for (const auto& [source, record] : ledger) {
        for (const auto& [file, fingerprint] : record.inputs) add(source, file, fingerprint);
        for (const std::string& file : record.outputs) add(source, file, "");
    }
    WriteFile(path, lines.str());
}

/// What one source made, held until it is known that no other source claims the same files.
struct Made {
    Record record;
    std::map<std::string, std::string> files;
};

Made Make(const Rule& rule, const Path& source) {
    Job job(source);
    rule.make(job);
    Made made{{job.getInputs(), {}}, job.getOutputs()};
    made.record.inputs[kThisProgram] = Fingerprint(kThisProgram);
    for (const auto& [name, bytes] : made.files) made.record.outputs.insert(name);
    return made;
}

/// The source of every output. Sources that claim the same output are reported and marked as failed.
std::map<std::string, std::string> FindMakers(Ledger& ledger, std::vector<std::string>& errors) {
    std::map<std::string, std::string> makers;
    for (auto& [source, record] : ledger) {
        for (const std::string& output : record.outputs) {
            const auto [maker, isFirst] = makers.emplace(output, source);
            if (isFirst) continue;
            errors.push_back(source + ": " + output + " is also made by " + maker->second);
            record.inputs.clear();
            ledger[maker->second].inputs.clear();
        }
    }
    return makers;
}

}  // namespace

std::vector<Path> FindFiles(const Path& place, const std::string& suffix) {
    if (fs::is_regular_file(place)) return {place};
    std::vector<Path> files;
    if (!fs::exists(place)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(place)) {
        if (entry.is_regular_file() && entry.path().extension() == suffix) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

BuildReport BuildPackage(const std::vector<Rule>& rules, const Path& package) {
    fs::create_directories(package);
    const Path ledgerPath = fs::canonical(package).string() + ".ledger";
    const Ledger before = ReadLedger(ledgerPath);

    Ledger after;
    std::vector<std::pair<const Rule*, Path>> due;
    for (const Rule& rule : rules) {
        for (const Path& source : FindFiles(rule.folder, rule.suffix)) {
            const auto old = before.find(source);
            if (old != before.end() && old->second.IsCurrent(package)) {
                after.insert(*old);
            } else {
                due.emplace_back(&rule, source);
            }
        }
    }

    BuildReport report;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> made;
    ParallelFor(due.size(), [&](size_t index) {
        const auto& [rule, source] = due[index];
        try {
            Made result = Make(*rule, source);
            const std::lock_guard lock(mutex);
            after[source] = std::move(result.record);
            made.emplace_back(source, std::move(result.files));
            ++report.sourcesMade;
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            report.errors.push_back(source.string() + ": " + error.what());
        }
    });

    // Only now is it known which files have one maker; those of a clash are written by neither.
    const auto makers = FindMakers(after, report.errors);
    ParallelFor(made.size(), [&](size_t index) {
        const auto& [source, files] = made[index];
        Record& record = after.at(source);  // the ledger's nodes stay put while others are changed
        if (record.inputs.empty()) return;
        try {
            for (const auto& [name, bytes] : files) WriteFile(package / name, bytes);
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            report.errors.push_back(source + ": " + error.what());
            record.inputs.clear();
        }
    });
    for (const auto& [source, record] : before) {
        for (const std::string& output : record.outputs) {
            if (!makers.contains(output)) fs::remove(package / output);
        }
    }
    WriteLedger(ledgerPath, after);
    return report;
}

}  // namespace packer

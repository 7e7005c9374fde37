#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fuzz {

/// One reader of outside input, set up once and then fed for as long as the fuzzer runs. It reports a fault by
/// crashing, by tripping a sanitizer or through `Require`.
class Target {
public:
    virtual ~Target() = default;

    /// Real inputs to start from, beside those in the target's folder under inputs/.
    virtual std::vector<std::string> MakeSeeds() { return {}; }
    virtual bool isJson() const { return false; }
    virtual void Feed(const std::string& input) = 0;
};

std::unique_ptr<Target> NewSavesTarget();
std::unique_ptr<Target> NewTablesTarget();
std::unique_ptr<Target> NewTextsTarget();
std::unique_ptr<Target> NewHeadersTarget();
std::unique_ptr<Target> NewZipTarget();
std::unique_ptr<Target> NewCommandsTarget();

/// Aborts with the complaint unless the condition holds.
void Require(bool condition, const std::string& complaint);

void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace fuzz

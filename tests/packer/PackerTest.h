/*
 * Gives each packer test a temporary folder of its own, made in the constructor and deleted with
 * its content in the destructor.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Package.h"
#include "pictures/Picture.h"

/// A temporary folder of sources with a package beside them.
class PackerTest : public testing::Test {
protected:
    PackerTest() {
        std::string pattern = testing::TempDir() + "packer-test-XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a buffer it may write to.
        folder = mkdtemp(pattern.data());
    }
    ~PackerTest() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) { packer::WriteFile(folder / name, text); }

    /// A drawing 20 wide and 10 high.
    void WriteSvg(const std::string& name, const std::string& content) {
        Write(name, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10'>" + content + "</svg>");
    }

    packer::BuildReport Build() {
        // Only the .json files in art are given as sources; drawings come in through the
        // manifests.
        return packer::BuildPackage({{folder / "art", ".json", packer::MakePictures}}, folder / "package");
    }

    bool IsPacked(const std::string& name) const { return std::filesystem::exists(folder / "package" / name); }

    packer::Path folder;
};

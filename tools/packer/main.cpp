#include <CLI/CLI.hpp>
#include <iostream>
#include <regex>

#include "core/Error.h"
#include "core/Package.h"
#include "data/DataFiles.h"
#include "pictures/Picture.h"
#include "pictures/Sheet.h"
#include "sounds/Sound.h"

namespace packer {
namespace {

int Build(const Path& assets, const Path& package) {
    const std::vector<Rule> rules{
        {assets / "sounds" / "recipes", ".json", MakeSound}, {assets / "pictures", ".json", MakePictures},
        {assets / "particles", ".json", MakeParticles},      {assets / "tables", ".json", MakeTable},
        {assets / "texts", ".strings", MakeTexts},
    };
    const BuildReport report = BuildPackage(rules, package);
    for (const std::string& error : report.errors) std::cerr << "packer: " << error << '\n';
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Preview(const Path& manifests, const Path& output, const std::regex& wanted, int zoom) {
    std::vector<Picture> pictures;
    for (const Path& manifest : FindFiles(manifests, ".json")) {
        Within(manifest.string(), [&] {
            Job job(manifest);
            std::vector<PictureOrder> orders = ListPictures(Json::Parse(job.ReadSource()));
            std::erase_if(orders, [&](const PictureOrder& order) { return !std::regex_search(order.name, wanted); });
            for (Picture& picture : DrawPictures(job, orders)) pictures.push_back(std::move(picture));
        });
    }
    WriteFile(output, DrawContactSheet(pictures, zoom).Encode(output));
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace packer

int main(int argc, char** argv) {
    CLI::App app("Turns the game's sources of pictures, sounds and tables into its package.");
    app.require_subcommand(1);
    std::string input, output, only;
    int zoom = 1;

    CLI::App* build = app.add_subcommand("build", "Bring a package up to date");
    build->add_option("assets", input, "Folder of the sources")->required()->check(CLI::ExistingDirectory);
    build->add_option("package", output, "Folder to fill")->required();

    CLI::App* preview = app.add_subcommand("preview", "Draw the pictures of manifests side by side");
    preview->add_option("manifests", input, "A manifest or a folder of them")->required()->check(CLI::ExistingPath);
    preview->add_option("picture", output, "PNG file to write")->required();
    preview->add_option("--only", only, "Regular expression that a name must contain");
    preview->add_option("--zoom", zoom, "Size of a pixel")->check(CLI::Range(1, 8));
    CLI11_PARSE(app, argc, argv);

    try {
        return *build ? packer::Build(input, output) : packer::Preview(input, output, std::regex(only), zoom);
    } catch (const std::exception& error) {
        std::cerr << "packer: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

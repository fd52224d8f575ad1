#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/paths.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace test {

/// A resource folder of the test's own while it lives; the build's folder afterwards. Cached
/// pictures are dropped on both changes, so no picture of one folder is served from the other.
class EigeneRessourcen {
  public:
    EigeneRessourcen() {
        std::string muster =
            (std::filesystem::temp_directory_path() / "wimsel-res-XXXXXX").string();
        if (char* d = mkdtemp(muster.data())) ordner_ = d;
        engine::Texture::release_unused();
        engine::Paths::set_resources(ordner_);
    }
    ~EigeneRessourcen() {
        engine::Texture::release_unused();
        engine::Paths::set_resources(WIMSEL_TEST_RESOURCES);
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }
    EigeneRessourcen(const EigeneRessourcen&) = delete;
    EigeneRessourcen& operator=(const EigeneRessourcen&) = delete;

    /// The full path of a resource path in the folder; its folders are made.
    std::filesystem::path datei(std::string_view pfad) const {
        std::filesystem::path p = ordner_ / std::string(pfad);
        std::filesystem::create_directories(p.parent_path());
        return p;
    }
    /// A picture of one colour at a resource path.
    void bild(std::string_view pfad, int breite, int hoehe, engine::Color farbe) const {
        ASSERT_TRUE(engine::Image(breite, hoehe, farbe).save_png(datei(pfad).string()));
    }
    void kopie(const std::filesystem::path& von, std::string_view pfad) const {
        std::filesystem::copy_file(von, datei(pfad),
                                   std::filesystem::copy_options::overwrite_existing);
    }

  private:
    std::filesystem::path ordner_;
};

}  // namespace test

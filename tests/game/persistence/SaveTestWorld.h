// A headless world for the save and level suites: a small catalogue of chosen numbers in place of the
// game's species, the save folders of the test's own data folder, and file helpers.
#pragma once

#include "engine/core/GameObject.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/catalogue/Catalogue.h"
#include "game/persistence/PersistenData.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace bw::test {

class SaveTestWorld : public WorldTest {
protected:
    struct Species {
        animalName species;
        int bodyLife, headLife, mass;
    };

    void SetUp() override { previousCatalogue_ = Catalogue::builder(); }
    void TearDown() override { Catalogue::SetBuilder(previousCatalogue_); }

    // Rows for the listed species; every other row is empty.
    void UseCatalogue(std::initializer_list<Species> rows) {
        std::vector<Species> list(rows);
        Catalogue::SetBuilder([list] {
            std::vector<AnimalStruct> out(animalNameCount);
            for (const Species& s : list) {
                AnimalStruct& row = out[static_cast<size_t>(s.species)];
                auto* body = GameObject::CreateTemplate("body")->AddComponent<AnimalBody>();
                body->animal = s.species;
                body->partlife = s.bodyLife;
                body->mass = s.mass;
                auto* head = GameObject::CreateTemplate("head")->AddComponent<AnimalHead>();
                head->animal = s.species;
                head->partlife = s.headLife;
                row.body = body;
                row.head = head;
            }
            return out;
        });
    }

    std::string SavesDir() const { return world.dataDir() + "/saves"; }
    std::string LevelsDir() const { return world.dataDir() + "/custom_levels"; }
    std::string ProgressPath() const { return SavesDir() + "/gamedata_.vkp"; }
    std::string SettingsPath() const { return SavesDir() + "/settings_.vkp"; }

    static std::vector<uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

    // Loaded records as a first run makes them, ready to change and save.
    static void StartFresh() {
        PersistenData::settings = PersistenData::ReadSavedSettings();
        PersistenData::gameData = PersistenData::ReadGameData();
    }

private:
    Catalogue::Builder previousCatalogue_;
};

}  // namespace bw::test

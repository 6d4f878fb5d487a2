// Reading a template again from disk after its files changed.

#include <gtest/gtest.h>

#include "ResourceTestTypes.h"

#include <fstream>

#include "helpers/TempDir.h"
#include "platform/resources/Resources.h"

using namespace Platform;
using namespace ResourcesTest;

namespace {

// A level that instances an enemy, whose gun refers to a data asset.
class ResourcesReload : public ResourceTest {
protected:
    // The old root is saved in the initialiser, before the body replaces it. Level reaches Enemy
    // and Enemy reaches Data, so one load of Level pulls in the three files.
    ResourcesReload() : _previous(Resources::Root()) {
        Resources::SetRoot(_folder.Path());
        Write("Level", R"({"name": "Level", "children": [{"name": "E", "instance": "Enemy"}]})");
        WriteEnemy(1);
        WriteData(1);
    }
    // The body runs before the members are destroyed, so the root no longer points at the
    // temporary folder when that folder's object goes away.
    ~ResourcesReload() override { Resources::SetRoot(_previous); }

    void Write(const std::string& path, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next load reads it. An existing file is replaced.
        std::ofstream(_folder.Path() / (path + ".json")) << text;
    }
    // Writes the whole file again with another ammo value; the reference to Data stays, which
    // keeps the data asset reachable from the level.
    void WriteEnemy(int ammo) {
        Write("Enemy", R"({"name": "Enemy", "components": [{"type": "TestSpring", "fields":)"
                       R"( {"gate": {"asset": "Data"}}}, {"type": "TestGun", "fields": {"ammo": )" +
                           std::to_string(ammo) + "}}]}");
    }
    void WriteData(float speed) {
        Write("Data",
              R"({"type": "TestGateData", "fields": {"speed": )" + std::to_string(speed) + "}}");
    }
    static int Ammo(GameObject& level) { return Get<TestGun>(Child(level, "E")).ammo; }
    // Goes through the spring's reference and not through Resources::Load, so it shows which data
    // object this very level is tied to.
    static TestGateData* Data(GameObject& level) {
        return Get<TestSpring>(Child(level, "E")).gate.Get();
    }

private:
    TestSupport::TempDir _folder{"brisa-reload"};
    std::filesystem::path _previous;
};

}  // namespace

TEST_F(ResourcesReload, ReadsTheTemplateAndEverythingItReachesAgain) {
    // Refs hold the first level and its data across the reload, so the test can ask afterwards
    // whether the old objects are still there.
    Ref<GameObject> before(Resources::LoadTemplate("Level"));
    ASSERT_TRUE(before) << FirstError();
    Ref<TestGateData> dataBefore(Data(*before));
    WriteEnemy(2);
    WriteData(5);
    // The files have changed, but a plain load still answers from the cache and does not look at
    // the disk.
    EXPECT_EQ(Resources::LoadTemplate("Level"), before.Get()) << "loads share until a reload";

    LoadResult<GameObject> reloaded = Resources::ReloadTemplate("Level");
    ASSERT_NE(reloaded.value, nullptr) << reloaded.error;
    EXPECT_EQ(Ammo(*reloaded.value), 2) << "the instanced template is read again";
    EXPECT_FLOAT_EQ(Data(*reloaded.value)->speed, 5) << "and the data asset it refers to";
    // Later loads must get the new objects, for the level and for the data it reaches. Otherwise
    // two versions would be handed out side by side.
    EXPECT_EQ(Resources::LoadTemplate("Level"), reloaded.value);
    EXPECT_EQ(Resources::Load<TestGateData>("Data"), Data(*reloaded.value));

    // What was loaded before stays valid for whoever still holds it.
    ASSERT_TRUE(before);
    // The old level keeps its old values: the reload builds new objects and does not write into
    // those in use.
    EXPECT_EQ(Ammo(*before), 1);
    ASSERT_TRUE(dataBefore);
    EXPECT_FLOAT_EQ(dataBefore->speed, 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResourcesReload, AFailedReloadNamesTheProblemAndChangesNothing) {
    GameObject* before = Resources::LoadTemplate("Level");
    ASSERT_NE(before, nullptr) << FirstError();
    // This change is valid by itself. It is made so that the test can tell whether a failed reload
    // lets part of the new state through.
    WriteData(7);
    Write("Enemy",
          R"({"name": "Enemy", "components": [{"type": "TestSpring", "fields": )"
          R"({"gate": {"asset": "Data"}}}, {"type": "TestGun", "fields": {"ammo": "x"}}]})");

    LoadResult<GameObject> reloaded = Resources::ReloadTemplate("Level");
    EXPECT_EQ(reloaded.value, nullptr);
    // The message leads from the level through the instance to the field at fault, each file
    // adding its own place in front.
    EXPECT_EQ(reloaded.error,
              R"(Level.json: object "E": instance "Enemy": Enemy.json: root object "Enemy": )"
              R"(component "TestGun": field "ammo": expected an integer)");
    EXPECT_EQ(Errors(), 1) << "logged like every failed load";
    EXPECT_EQ(Resources::LoadTemplate("Level"), before);
    // The file now says 7, yet the cache still gives 1: one bad file holds back the reload as a
    // whole, including the data that could have been read.
    EXPECT_FLOAT_EQ(Resources::Load<TestGateData>("Data")->speed, 1);
    EXPECT_EQ(Ammo(*before), 1);
}

#pragma once

#include "game/framework/storage/types.h"
#include "support/engine_test.h"

// With a key text and salt of its own, so that the tests can state enciphered values.
class StorageTest : public EngineTest {
 protected:
  StorageTest() {
    RegisterStorageTypes();
    WriteAsset("Configs/Core.json", R"({"@type": "Core", "securityOptions": {"cryptokey": "key", "salt": "salt"}})");
  }

  // The path of the one file in the data folder.
  std::string OnlyDataFile() const {
    const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(Home() / "data"), {});
    EXPECT_EQ(files.size(), 1u);
    return files.at(0);
  }
};

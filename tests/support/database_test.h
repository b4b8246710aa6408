#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "support/temporary_database.h"
#include "support/wait_for.h"

namespace zelvo::testing {

// A test with a database of its own in a temporary folder, and helpers that run a job on it and
// wait for the result.
class DatabaseTest : public ::testing::Test {
 protected:
  template <typename Job>
  auto write(Job job) {
    return zelvo::testing::waitFor(database->write(std::move(job)));
  }
  template <typename Job>
  auto read(Job job) {
    return zelvo::testing::waitFor(database->read(std::move(job)));
  }

  TemporaryDatabase database;
};

}  // namespace zelvo::testing

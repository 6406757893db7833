// Shared test helpers for the store: a scratch folder and a capture of traces.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/tests/temp_dir.h"
#include "core/tests/trace_capture.h"

namespace lark::testing {}  // namespace lark::testing

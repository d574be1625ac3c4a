// The standard headers most files of the core read, compiled once for the target (CMake's
// precompiled header). Only what many files include belongs here; a file still includes
// what it uses.
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#pragma once

// Fixed-width integer names, the character type and the text macro used throughout engine and game code.

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using SIZE_T = std::size_t;
using PTRINT = std::intptr_t;
using UPTRINT = std::uintptr_t;

/** Text is UTF-8 throughout, so a character is a byte. */
using TCHAR = char;
using ANSICHAR = char;
using WIDECHAR = wchar_t;

#define TEXT(x) x

#define FORCEINLINE inline
#define FORCENOINLINE __attribute__((noinline))

/** Module export markers are meaningless in one static program. */
#define CORE_API
#define COREUOBJECT_API
#define INPUTCORE_API
#define ENGINE_API
#define HEADMOUNTEDDISPLAY_API
#define AIMODULE_API
#define PAPER2D_API
#define UMG_API
#define CABLECOMPONENT_API
#define CINDERMARROW_API

#define INDEX_NONE (-1)

#define PLATFORM_LITTLE_ENDIAN 1

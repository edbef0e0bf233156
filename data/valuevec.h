#pragma once
// Lists of plain values in the record encoding: an int32 count, then the
// values (bytes, int32) or the strings (int32 length counting the zero, then
// the bytes unless the string is empty). Readers check the count against the
// bytes left before they allocate, and leave the list as it was on failure.
#include "base/containers.h"
#include "base/datastream.h"

#include <cstdint>
#include <string>

bool LoadByteVec(cInStream& stream, cVector<uint8_t>& vec);
void SaveByteVec(cOutStream& stream, const cVector<uint8_t>& vec);

bool LoadIntVec(cInStream& stream, cVector<int32_t>& vec);
void SaveIntVec(cOutStream& stream, const cVector<int32_t>& vec);

bool LoadStringVec(cInStream& stream, cVector<std::string>& vec);
void SaveStringVec(cOutStream& stream, const cVector<std::string>& vec);

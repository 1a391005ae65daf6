// Cells and symbols: the two records every value and every name of the interpreter lives in.
//
// The fields are the records' own: location, quote count, end mark, then a car and a cdr part.
// A cell's `location` is an index into the interpreter's location texts (place text, a blank
// and the line number): locations are shared, never copied as strings
// (Interpreter::LocationText gives the text).
#pragma once

#include <cstdint>
#include <utility>

#include "Text.h"

namespace lisp {

// Type codes (bit values: argument checks test a set of types with one mask).
enum : std::int32_t {
    ctUnset = 1,
    ctNil = 2,
    ctT = 4,
    ctInteger = 8,
    ctString = 16,
    ctList = 32,
    ctSymbol = 64,
    ctQuit = 128,
};
// Added to a value's type code while `return` carries it out of a loop or function.
constexpr std::int32_t ReturnOffset = 256;

// Symbol attributes (bit values).
enum : std::int32_t {
    saPlain = 1,
    saVariable = 4,
    saStandard = 8,
    saSpecialForm = 16,
    saUserFunction = 32,
    saAutomation = 64,
    saConstant = 128,
    saOneString = 256,
    saTwoStrings = 512,
    saOneInteger = 1024,
    saOneValue = 2048,
    saArithmetic = 4096,
    saTwoIntegers = 8192,
};

// The documented limits; scripts written for the system rely on them. Cells: the most that can
// be live at once (garbage is reclaimed, CellHeap.h); a recording takes about 3 per line.
constexpr int kCellCount = 1048576;
constexpr int kSymbolCount = 374;
constexpr int kHashBuckets = 128;
constexpr int kHashNodes = kHashBuckets + kSymbolCount;  // 502

using LocationId = std::int32_t;  // 0: no location

struct Cell {
    LocationId location = 0;
    std::int32_t quotes = 0;
    std::int32_t endMark = 0;
    std::int32_t carType = ctUnset;
    std::int32_t carInt = 0;
    Text carText;
    std::int32_t cdrType = ctUnset;
    std::int32_t cdrInt = 0;
    Text cdrText;
};

struct Symbol {
    Text name;
    std::int32_t attribute = saPlain;
    std::int32_t level = 0;
    std::int32_t carType = ctUnset;
    std::int32_t carInt = 0;
    Text carText;
    std::int32_t cdrType = ctUnset;
    std::int32_t cdrInt = 0;
    Text cdrText;
    // Lookup aids kept with the hash index (no value or lookup result depends on them):
    std::int32_t nameIndex = 0;  // the name table's index of `name`
    std::int32_t older = 0;      // the next older symbol in the index with the same name
    std::int32_t maxBelow = -1;  // highest level among those older symbols when entered
    bool vacant = false;         // a removed local's slot below the table's top, free again
};

// --- small value builders for handlers ---

inline Cell MakeT() {
    Cell c;
    c.carType = ctT;
    return c;
}
inline Cell MakeNil() {
    Cell c;
    c.carType = ctNil;
    return c;
}
inline Cell MakeTruth(bool value) {
    return value ? MakeT() : MakeNil();
}
inline Cell MakeInteger(std::int32_t value) {
    Cell c;
    c.carType = ctInteger;
    c.carInt = value;
    return c;
}
inline Cell MakeString(Text text) {
    Cell c;
    c.carType = ctString;
    c.carText = std::move(text);
    return c;
}
// Copies a value, car and cdr parts, between cells and symbols (both hold values alike).
template <typename To, typename From>
void CopyValueParts(To& to, const From& from) {
    to.carType = from.carType;
    to.carInt = from.carInt;
    to.carText = from.carText;
    to.cdrType = from.cdrType;
    to.cdrInt = from.cdrInt;
    to.cdrText = from.cdrText;
}

// CopyValueParts from a value no longer needed: its texts are handed over, not shared.
template <typename To>
void MoveValueParts(To& to, Cell& from) {
    to.carType = from.carType;
    to.carInt = from.carInt;
    to.carText = std::move(from.carText);
    to.cdrType = from.cdrType;
    to.cdrInt = from.cdrInt;
    to.cdrText = std::move(from.cdrText);
}

// Copies the car part (type, integer, text) of one cell to the car part of another.
inline void CopyCarPart(Cell& to, const Cell& from) {
    to.carType = from.carType;
    to.carInt = from.carInt;
    to.carText = from.carText;
}

}  // namespace lisp

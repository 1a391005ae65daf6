// What a match attempt reaches from an instruction without consuming a character: the
// instructions that consume one, Match, and the text-start and text-end tests. Listed once per
// program, so that the search follows a short list where it would walk jumps and splits again at
// every character; a list is followed once per character at most, so the lists are kept only
// while all of them together stay within a few times the program's size (the search walks
// otherwise, as it does from an instruction without a list).
#pragma once

#include "RegexProgram.h"

namespace jstr {

// Fills program's start bytes and, on the fast path and within the size bound, its reach lists
// (from instruction 0 and from each one after a consuming instruction: where attempts go on).
void ListReach(RegexProgram& program);

}  // namespace jstr

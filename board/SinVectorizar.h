// Included last by the files whose functions make and take back moves in a loop
// (make/unmake, perft). GCC's straight-line vectorizer packs neighbouring fields
// of the position and of the undo record into 16-byte loads that straddle the
// narrower stores of the move just taken back; the failed store forwarding costs
// more than the packing saves (perft about 6% slower), so it is off for every
// function that follows in the including file.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("no-tree-slp-vectorize")
#endif

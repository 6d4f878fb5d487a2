#pragma once
// The physics layers of car assembly: the shredder at the end of a junk belt, which the belt
// finds by a ray cast, and the cells of the merge table, which the finger's ray picks. Data
// files write the numbers ("layer": 8) and masks (256) as they are.

namespace Brisa::Game::AssemblyLayers {

constexpr int Shredder = 8;
constexpr int MergeGrid = 9;

constexpr int ShredderMask = 1 << Shredder;
constexpr int MergeGridMask = 1 << MergeGrid;

}  // namespace Brisa::Game::AssemblyLayers

#pragma once
// Registers the merge table and garage components and the data asset "MergeTableItemSO".
// Safe to call more than once.

namespace Brisa::Game {

void RegisterMergeComponents();

}  // namespace Brisa::Game

#pragma once
// The store grants of the packs' real-money products: the special packs (11 to 13, and the
// beginner pack's second offer 27), the weekly bundles (14 to 18), the daily packs (19, 20), the
// combo board's ship sale (42 to 44) and supply buffet (48), and the unlock-ship popup (65 to 70).
// A purchase the store completes after its tap goes to the popup that bought it while that is
// open, else it is granted here at once; either way its writes are stored before the store
// confirms it. A ship sale grants the ship chosen at its tap; with none kept it stays owed.
// Installed before the store starts.
namespace PackStoreGrants {

void Install();

}  // namespace PackStoreGrants

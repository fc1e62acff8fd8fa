#pragma once
// The notice every offer of the shop shows when it cannot go on (no connection, no video).
//
//   OfferSupport::Notice("txt_nointernet");
namespace OfferSupport {

// The scene's shared notice with the texts of `key` and `key` + "_desc"; closing it runs nothing.
void Notice(const char* key);

}  // namespace OfferSupport

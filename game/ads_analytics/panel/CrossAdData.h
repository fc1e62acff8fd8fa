#pragma once
// One promoted app of the cross-promotion panel: its name and position label (reported with
// its analytics events), its picture and its store link.
#include <string>
#include <vector>

struct CrossAdData {
  std::string adName;
  std::string adPos;
  std::string imageSprites;  // sprite name
  std::string link;
};

// The entries the panel draws from (at least one); `datasIOS` is another platform's list,
// which nothing reads.
struct UICrossAd {
  std::vector<CrossAdData> datas;
  std::vector<CrossAdData> datasIOS;
};

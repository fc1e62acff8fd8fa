#pragma once
// The cross-promotion panel's template in the object pool ("PoolingObjects/Ads/CrossAdPanel",
// pool id 69696969): a frame with the promoted app's picture (a tap opens its link), a close
// button and a remove-ads button, drawn in front of every board. Registered before the first
// scene loads, since the pool reads its templates once per run.
void RegisterCrossAdPanel();

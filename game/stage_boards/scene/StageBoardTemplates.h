#pragma once
// The templates of the begin-play, pause, revive and results boards and of the revive board's
// gem offer, under "Boards/": placeholder panels that show each board's texts and buttons.
void RegisterStageBoardTemplates();

#pragma once
// The lobby's sign-in step: the games service, the older save under "BackupDatas/", the
// backend account, then the cloud save. An older save is offered beside the device's progress;
// the kept side is uploaded and the older node removed. Without one the automatic (guarded)
// backup runs; when the account's cloud save was made on another device, the player chooses
// between it and the device's progress instead, and the kept side is uploaded. The step
// answers once: true when the upload succeeded and the account is marked signed in.
#include <functional>

#include "engine/core/Routine.h"

class Board_PVPView;

engine::Routine CheckUserSignInOrRestoreYourDatas(Board_PVPView& board, std::function<void(bool)> resuftCallback);

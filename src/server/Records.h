#pragma once

// The game's records that the server sends and receives.

#include "game/model/AppUpdateResult.h"
#include "game/model/BackendError.h"
#include "game/model/ChallengeGame.h"
#include "game/model/ChatMessage.h"
#include "game/model/FriendData.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/LoginResult.h"
#include "game/model/PlayerProfileResult.h"
#include "game/model/PlayerTournamentWeek.h"
#include "game/model/Question.h"
#include "game/model/TournamentGame.h"
#include "game/model/TournamentWeek.h"

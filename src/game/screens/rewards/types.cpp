#include "game/screens/rewards/types.h"

#include "engine/assets/types.h"
#include "game/screens/rewards/popup_bag.h"
#include "game/screens/rewards/popup_reward.h"

void RegisterRewardScreenTypes() { Types::Register<Varrow::Popup_Reward, Popup_Bag, UiBagItem>(); }

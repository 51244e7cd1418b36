#pragma once

namespace Varrow {

// Its names are also the first tag of every enemy template.
enum class EnemyType { NormalEnemy = 0, MiniBoss = 1, Boss = 2 };

}  // namespace Varrow

#pragma once

/* Registers the battle's classes; `Boot::RegisterTypes` calls it at start-up. */
void RegisterBattleTypes();

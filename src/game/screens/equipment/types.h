/*
 * Declares the one call that registers the equipment screen's types.
 */
#pragma once

void RegisterEquipmentScreenTypes();

/*
 * Declares one free function with no arguments and no result, so including it pulls in no other
 * header.
 */
#pragma once

void RegisterNavigatorTypes();

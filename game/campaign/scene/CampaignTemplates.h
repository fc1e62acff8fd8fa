#pragma once
// The campaign's board templates: "Boards/Board_Maps", "Boards/Board_Stage",
// "Boards/Board_Challange", "Boards/Board_SelectBoss", "Boards/Board_FightBoss",
// "Boards/Board_Chapters" and "Boards/Board_Cards".
void RegisterCampaignTemplates();

// Gives the daily reset the campaign's steps: the challenges' renewal and the special-interest
// buff's free take.
void FillCampaignDailySteps();

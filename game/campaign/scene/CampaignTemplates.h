#pragma once
// The campaign's board templates: "Boards/Board_Maps" and "Boards/Board_Stage".
void RegisterCampaignTemplates();

// Gives the daily reset the campaign's steps: the challenges' renewal and the special-interest
// buff's free take.
void FillCampaignDailySteps();

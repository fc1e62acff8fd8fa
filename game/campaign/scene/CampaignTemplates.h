#pragma once
// The campaign's board templates: "Boards/Board_Maps" and "Boards/Board_Stage".
void RegisterCampaignTemplates();

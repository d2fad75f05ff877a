/*
 * Answers the home scene's merge button by opening the merge dialog.
 */
#include "meta/home/HomeController.h"

#include "meta/heroes/MergeCardDialog.h"

void HomeController::OnMergeCardClick() { MergeCardDialog::ShowDialog(nullptr); }
